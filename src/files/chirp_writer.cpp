#include "chirp_writer.h"

#include "core/channel_texts.h"
#include "files/chirp_columns.h"

#include <cstdlib>
#include <iterator>

namespace {

constexpr long long k5kHz = 5000;
const char* const kHighPowerText = "5.0W";
const char* const kLowPowerText = "1.0W";
// What CHIRP writes into the tone columns that a channel does not use.
const char* const kUnusedCtcss = "88.5";
const char* const kUnusedDcs = "023";

long long Hertz(Frequency frequency) { return frequency.tenHertz * 10; }

// A tone's value as its column holds it: "88.5", or the DCS code's three
// octal digits "023".
std::string ToneValue(const Tone& tone)
{
    const std::string text = ToneText(tone, Language::kEnglish); // "88.5" or "D023N"
    return tone.kind == Tone::Kind::kDcs ? text.substr(1, 3) : text;
}

std::string KindName(Tone::Kind kind)
{
    switch (kind) {
    case Tone::Kind::kCtcss:
        return "Tone";
    case Tone::Kind::kDcs:
        return "DTCS";
    case Tone::Kind::kNone:
        break;
    }
    return {};
}

// The simplest CHIRP tone mode that gives both tones. DTCS carries a
// polarity for each side, so codes that differ only in it are still DTCS.
std::string ToneModeOf(const Tone& tx, const Tone& rx)
{
    if (tx.kind == Tone::Kind::kNone && rx.kind == Tone::Kind::kNone)
        return "";
    if (tx.kind == Tone::Kind::kCtcss && rx.kind == Tone::Kind::kNone)
        return "Tone";
    if (tx.kind == rx.kind && tx.value == rx.value)
        return tx.kind == Tone::Kind::kCtcss ? "TSQL" : "DTCS";
    return "Cross";
}

// The first of the tones of that kind, else CHIRP's value for an unused
// column. Readers differ in which column some modes use for a receive tone,
// so an unused column repeats the other side's value.
std::string ColumnValue(Tone::Kind kind, const Tone& first, const Tone& second, const char* unused)
{
    if (first.kind == kind)
        return ToneValue(first);
    if (second.kind == kind)
        return ToneValue(second);
    return unused;
}

char Polarity(const Tone& tone)
{
    return tone.kind == Tone::Kind::kDcs && tone.inverted ? 'R' : 'N';
}

std::vector<std::string> CsvFields(int location, const Channel& channel)
{
    std::vector<std::string> fields(kChirpColumnCount);
    const long long rxHertz = Hertz(*channel.rx);
    const long long txHertz = channel.tx ? Hertz(*channel.tx) : rxHertz;
    fields[kLocation] = std::to_string(location);
    fields[kFrequency] = ChirpMegahertz(rxHertz);
    fields[kDuplex] = !channel.tx ? "off" : txHertz > rxHertz ? "+" : txHertz < rxHertz ? "-" : "";
    fields[kOffset] = ChirpMegahertz(std::llabs(txHertz - rxHertz));

    const Tone& rx = channel.decode;
    const Tone tx = channel.tx ? channel.encode : Tone::None();
    const std::string mode = ToneModeOf(tx, rx);
    fields[kToneMode] = mode;
    fields[kRToneFreq] = ColumnValue(Tone::Kind::kCtcss, tx, rx, kUnusedCtcss);
    fields[kCToneFreq] = ColumnValue(Tone::Kind::kCtcss, rx, tx, kUnusedCtcss);
    fields[kDtcsCode] = ColumnValue(Tone::Kind::kDcs, tx, rx, kUnusedDcs);
    fields[kRxDtcsCode] = ColumnValue(Tone::Kind::kDcs, rx, tx, kUnusedDcs);
    fields[kDtcsPolarity] = std::string { Polarity(tx), Polarity(rx) };
    fields[kCrossMode]
        = mode == "Cross" ? KindName(tx.kind) + "->" + KindName(rx.kind) : kUnusedCrossMode;

    fields[kMode] = channel.bandwidth == Bandwidth::kNarrow ? "NFM" : "FM";
    fields[kTStep] = rxHertz % k5kHz == 0 ? "5.00" : "6.25";
    fields[kSkip] = channel.scanAdd == ScanAdd::kNo ? "S" : "";
    fields[kPower] = channel.power == Power::kLow ? kLowPowerText : kHighPowerText;
    return fields;
}

} // namespace

std::string WriteChirpCsv(const std::vector<std::pair<int, Channel>>& rows, char separator)
{
    const std::string lineEnd = "\r\n";
    std::string text = JoinCsvRecord(std::vector<std::string>(std::begin(kChirpColumnNames),
                                         std::end(kChirpColumnNames)),
                           separator)
        + lineEnd;
    for (const auto& [location, channel] : rows)
        if (channel.Programmed())
            text += JoinCsvRecord(CsvFields(location, channel), separator) + lineEnd;
    return text;
}

std::string ExportChannelsCsv(const MemoryImage& image, char separator, const RadioProfile& profile)
{
    std::vector<std::pair<int, Channel>> rows;
    for (int channel = 1; channel <= profile.channelCount; ++channel)
        rows.emplace_back(channel, ReadChannel(image, channel, profile.band));
    return WriteChirpCsv(rows, separator);
}
