#include "channel_texts.h"

#include "text_ids.h"
#include "texts.h"

#include <cstdio>

namespace {

constexpr const char* kQtDqt = "QT/DQT"; // the same in both languages

constexpr int kFieldLabels[kChannelFieldCount] = { kTextRxFreq, kTextTxFreq, kTextDecode,
    kTextEncode, kTextTxPower, kTextBandwidth, kTextScanAdd, kTextBusyLockout };

std::string PowerText(Power power, Language language)
{
    return Text(power == Power::kHigh ? kTextHigh : kTextLow, language);
}

std::string BandwidthText(Bandwidth bandwidth, Language language)
{
    return Text(bandwidth == Bandwidth::kWide ? kTextWide : kTextNarrow, language);
}

std::string ScanAddText(ScanAdd scanAdd, Language language)
{
    return Text(scanAdd == ScanAdd::kYes ? kTextYes : kTextNo, language);
}

std::string BusyLockoutText(BusyLockout lockout, Language language)
{
    switch (lockout) {
    case BusyLockout::kCarrier:
        return Text(kTextCarrier, language);
    case BusyLockout::kQtDqt:
        return kQtDqt;
    case BusyLockout::kOff:
        break;
    }
    return Text(kTextOff, language);
}

} // namespace

std::string ToneText(const Tone& tone, Language language)
{
    char text[16];
    switch (tone.kind) {
    case Tone::Kind::kCtcss:
        std::snprintf(text, sizeof text, "%d.%d", tone.value / 10, tone.value % 10);
        return text;
    case Tone::Kind::kDcs:
        std::snprintf(text, sizeof text, "D%d%d%d%c", tone.value / 64, tone.value % 64 / 8,
            tone.value % 8, tone.inverted ? 'I' : 'N');
        return text;
    case Tone::Kind::kNone:
        break;
    }
    return Text(kTextNone, language);
}

std::string ChannelItemText(const ChannelItem& item, Language language)
{
    if (const auto* tone = std::get_if<Tone>(&item))
        return ToneText(*tone, language);
    if (const auto* power = std::get_if<Power>(&item))
        return PowerText(*power, language);
    if (const auto* bandwidth = std::get_if<Bandwidth>(&item))
        return BandwidthText(*bandwidth, language);
    if (const auto* scanAdd = std::get_if<ScanAdd>(&item))
        return ScanAddText(*scanAdd, language);
    return BusyLockoutText(std::get<BusyLockout>(item), language);
}

ChannelRowTexts ChannelTexts(const Channel& channel, Language language)
{
    ChannelRowTexts texts;
    if (!channel.rx)
        return texts;
    const auto at = [&texts](ChannelField field) -> std::string& {
        return texts[static_cast<std::size_t>(field)];
    };
    at(ChannelField::kRxFrequency) = FrequencyText(*channel.rx);
    at(ChannelField::kDecode) = ToneText(channel.decode, language);
    if (channel.tx) {
        at(ChannelField::kTxFrequency) = FrequencyText(*channel.tx);
        at(ChannelField::kEncode) = ToneText(channel.encode, language);
    }
    at(ChannelField::kPower) = PowerText(channel.power, language);
    at(ChannelField::kBandwidth) = BandwidthText(channel.bandwidth, language);
    at(ChannelField::kScanAdd) = ScanAddText(channel.scanAdd, language);
    at(ChannelField::kBusyLockout) = BusyLockoutText(channel.busyLockout, language);
    return texts;
}

std::string ChannelFieldLabel(ChannelField field, Language language)
{
    return Text(kFieldLabels[static_cast<std::size_t>(field)], language);
}

std::string ChannelNumberLabel(Language language) { return Text(kTextChannelNumber, language); }

const char* ChannelFieldKey(ChannelField field)
{
    static constexpr const char* kKeys[kChannelFieldCount]
        = { "rx", "tx", "dec", "enc", "power", "wn", "scan", "bcl" };
    return kKeys[static_cast<std::size_t>(field)];
}
