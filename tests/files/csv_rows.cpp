#include "csv_rows.h"

#include "core/radio_profile.h"

namespace {

std::optional<Frequency> FrequencyOf(const std::string& text)
{
    return ReadTypedFrequency(text, kZq614.band).frequency;
}

Tone ToneOf(const std::string& text)
{
    for (const Tone& tone : ToneList())
        if (ToneText(tone, Language::kEnglish) == text)
            return tone;
    return Tone::None();
}

} // namespace

Channel ChannelFromTexts(const ChannelRowTexts& texts)
{
    Channel channel;
    channel.rx = FrequencyOf(texts[0]);
    channel.tx = FrequencyOf(texts[1]);
    channel.decode = ToneOf(texts[2]);
    channel.encode = ToneOf(texts[3]);
    channel.power = texts[4] == "Low" ? Power::kLow : Power::kHigh;
    channel.bandwidth = texts[5] == "Narrow" ? Bandwidth::kNarrow : Bandwidth::kWide;
    channel.scanAdd = texts[6] == "No" ? ScanAdd::kNo : ScanAdd::kYes;
    channel.busyLockout = texts[7] == "Carrier" ? BusyLockout::kCarrier
        : texts[7] == "QT/DQT"                  ? BusyLockout::kQtDqt
                                                : BusyLockout::kOff;
    return channel;
}

ChannelRowTexts EnglishTexts(const Channel& channel)
{
    return ChannelTexts(channel, Language::kEnglish);
}

void PrintTo(const CsvProblem& problem, std::ostream* out)
{
    *out << "line " << problem.line << " code " << static_cast<int>(problem.code) << " {";
    for (const std::string& detail : problem.details)
        *out << " '" << detail << "'";
    *out << " }";
}
