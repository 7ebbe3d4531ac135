/*
 * Turns CHIRP CSV text into channels of the radio, row by row. SplitCsvRecords splits the text,
 * MapColumns finds each known column by its header name, and a RowReader converts each non-blank
 * row in a fixed order: location, then frequencies, then tones, then flags. The first value that
 * cannot be represented refuses the whole row. Notes about adjusted values are kept only for rows
 * that are read, and a repeated Location refuses the later row. ImportCsvChannels then writes the
 * read rows into a memory image.
 */
#include "chirp_reader.h"

#include "core/channel_edits.h"
#include "core/number_text.h"
#include "files/chirp_columns.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>

namespace {

// Parsed megahertz doubles become hertz through the first constant; Frequency counts in units of
// ten hertz, so a megahertz is 100000 of them.
constexpr long long kHertzPerMegahertz = 1000000;
constexpr std::int64_t kTenHertzPerMegahertz = 100000;
// Reading accepts any wattage; the radio has two levels.
constexpr double kHighPowerAboveWatts = 2.5;

// On an all-blank text the forward search reaches end() and the reverse one reaches begin(), so
// begin is past end; the comparison turns that case into an empty string.
std::string Trim(const std::string& text)
{
    const auto blank = [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; };
    const auto begin = std::find_if_not(text.begin(), text.end(), blank);
    const auto end = std::find_if_not(text.rbegin(), text.rend(), blank).base();
    return begin < end ? std::string(begin, end) : std::string();
}

std::string Upper(std::string text)
{
    for (char& c : text)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}

// Only ASCII digits count, so signs, blanks and decimal points fail, and an empty text is never
// all digits.
bool AllDigits(const std::string& text)
{
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// ---- The band

double Megahertz(Frequency frequency)
{
    // For example, 14652000 ten-hertz units give 146.52.
    return static_cast<double>(frequency.tenHertz) / static_cast<double>(kTenHertzPerMegahertz);
}

// "400" or "136.5".
std::string MegahertzText(Frequency frequency)
{
    // The remainder is added to 100000 so its leading zeros survive as digits. For 13650000 that
    // gives "150000", trimmed to "15", hence "136.5". For 40000000 it gives "100000", trimmed to
    // "1", which has no fraction, hence "400". The leading 1 always stops the trim.
    std::string text = std::to_string(frequency.tenHertz / kTenHertzPerMegahertz);
    std::string fraction
        = std::to_string(kTenHertzPerMegahertz + frequency.tenHertz % kTenHertzPerMegahertz);
    fraction.erase(fraction.find_last_not_of('0') + 1);
    return fraction.size() > 1 ? text + "." + fraction.substr(1) : text;
}

// "400-470 MHz".
std::string BandText(const Band& band)
{
    return MegahertzText(band.low) + "-" + MegahertzText(band.high) + " MHz";
}

bool InBand(double megahertz, const Band& band)
{
    // Both band edges count as inside; the comparison is made in megahertz doubles before any
    // rounding to hertz.
    return megahertz >= Megahertz(band.low) && megahertz <= Megahertz(band.high);
}

// ---- Tones

bool Listed(const Tone& tone)
{
    const std::vector<Tone>& list = ToneList();
    // Tone::None is refused even if the list holds it, so only real CTCSS or DCS tones pass.
    return tone != Tone::None() && std::find(list.begin(), list.end(), tone) != list.end();
}

// The CTCSS tone of the list with this value in hertz ("88.5", "88.50").
std::optional<Tone> ListedCtcss(const std::string& text)
{
    const std::optional<double> hertz = ParseNumber(text);
    // The negated range test also refuses NaN, and the upper bound keeps the int conversion below
    // in range.
    if (!hertz || !(*hertz >= 0 && *hertz < 10000))
        return std::nullopt;
    const double tenths = *hertz * 10;
    const auto whole = std::llround(tenths);
    // Only whole tenths of a hertz are accepted: "88.5" gives 885, while "88.55" gives 885.5 and
    // is refused.
    if (std::fabs(tenths - static_cast<double>(whole)) > 1e-6)
        return std::nullopt;
    const Tone tone = Tone::Ctcss(static_cast<int>(whole));
    return Listed(tone) ? std::optional<Tone>(tone) : std::nullopt;
}

// The DCS code of the list with these octal digits ("023", "23").
std::optional<Tone> ListedDcs(const std::string& text, bool inverted)
{
    // Up to three digits, each read as an octal digit: "023" and "23" both give 2*8+3 = 19, and
    // any 8 or 9 is refused.
    if (!AllDigits(text) || text.size() > 3)
        return std::nullopt;
    int code = 0;
    for (char digit : text) {
        if (digit > '7')
            return std::nullopt;
        code = code * 8 + (digit - '0');
    }
    const Tone tone = Tone::Dcs(code, inverted);
    return Listed(tone) ? std::optional<Tone>(tone) : std::nullopt;
}

// ---- Reading one row

using ColumnMap = std::array<int, kChirpColumnCount>; // field index, -1 when missing

// Row holds references to the record and the column map, so it must not outlive either;
// ReadChirpCsv builds one per record inside its loop.
class Row {
public:
    Row(const CsvRecord& record, const ColumnMap& columns)
        : m_record(record)
        , m_columns(columns)
    {
    }

    int Line() const { return m_record.line; }
    bool Has(ChirpColumn column) const { return m_columns[column] >= 0; }

    // The trimmed field; empty when the column is missing or the row short.
    std::string Field(ChirpColumn column) const
    {
        const int index = m_columns[column];
        // A row with fewer fields than the header reads the missing ones as empty, just like an
        // absent column.
        if (index < 0 || static_cast<std::size_t>(index) >= m_record.fields.size())
            return {};
        return Trim(m_record.fields[static_cast<std::size_t>(index)]);
    }

    bool Blank() const
    {
        // A row with no fields, or only blank ones, counts as blank, and the caller skips it
        // without any problem.
        return std::all_of(m_record.fields.begin(), m_record.fields.end(),
            [](const std::string& field) { return Trim(field).empty(); });
    }

private:
    const CsvRecord& m_record;
    const ColumnMap& m_columns;
};

// The problem that keeps a row from being read; nothing when it was read.
using Refusal = std::optional<CsvProblem>;

// Converts one row. Each step stops at the first value the radio cannot
// represent; notes collect the values adjusted.
class RowReader {
public:
    RowReader(const Row& row, const RadioProfile& profile)
        : m_row(row)
        , m_profile(profile)
    {
    }

    // The order matters: ReadTones looks at the tx that ReadFrequencies set, so that a
    // receive-only channel sends no tone. The first refusal skips every later step.
    Refusal Read(CsvLocation location, CsvChannel& read)
    {
        Refusal refusal = ReadLocation(location, read.location);
        if (!refusal)
            refusal = ReadFrequencies(read.channel);
        if (!refusal)
            refusal = ReadTones(read.channel);
        if (!refusal)
            refusal = ReadFlags(read.channel);
        return refusal;
    }

    const std::vector<CsvProblem>& Notes() const { return m_notes; }

private:
    CsvProblem Problem(CsvProblemCode code, std::vector<std::string> details = {}) const
    {
        return { m_row.Line(), code, std::move(details) };
    }

    // With kIgnored the location is left as the caller set it (0 in ReadChirpCsv). More than three
    // digits give 0 and are refused as outside, which also keeps stoi away from overflow.
    Refusal ReadLocation(CsvLocation location, int& channel) const
    {
        const std::string text = m_row.Field(kLocation);
        if (location == CsvLocation::kIgnored)
            return {};
        if (text.empty())
            return Problem(CsvProblemCode::kLocationEmpty);
        if (!AllDigits(text))
            return Problem(CsvProblemCode::kLocationNotNumber, { text });
        const int number = text.size() > 3 ? 0 : std::stoi(text);
        if (number < 1 || number > m_profile.channelCount)
            return Problem(
                CsvProblemCode::kLocationOutside, { text, std::to_string(m_profile.channelCount) });
        channel = number;
        return {};
    }

    // An in-band frequency snapped to the channel raster by the same rule as
    // a typed one, with a note when that moved it.
    Frequency InBandFrequency(long long hertz, CsvProblemCode offRasterNote)
    {
        // FitHertz returns ten-hertz units, so multiplying by 10 and comparing with the input
        // shows whether fitting moved the value. The note gives the value as written and as
        // fitted.
        const Frequency frequency = FitHertz(hertz, m_profile.band);
        if (frequency.tenHertz * 10 != hertz)
            m_notes.push_back(
                Problem(offRasterNote, { ChirpMegahertz(hertz), FrequencyText(frequency) }));
        return frequency;
    }

    // The receive frequency is checked against the band as a megahertz double before it is
    // rounded: "146.52" becomes 146520000 Hz.
    Refusal ReadFrequencies(Channel& channel)
    {
        const std::string band = BandText(m_profile.band);
        const std::string rxText = m_row.Field(kFrequency);
        if (rxText.empty())
            return Problem(CsvProblemCode::kFrequencyEmpty);
        const std::optional<double> rx = ParseNumber(rxText);
        if (!rx)
            return Problem(CsvProblemCode::kFrequencyNotNumber, { rxText });
        if (!InBand(*rx, m_profile.band))
            return Problem(CsvProblemCode::kFrequencyOutside, { rxText, band });
        const long long rxHertz = std::llround(*rx * kHertzPerMegahertz);

        const std::string duplex = m_row.Field(kDuplex);
        const std::string offsetText = m_row.Field(kOffset);
        // "split" and "off" match in any case, but "+" and "-" must match exactly.
        const bool split = Upper(duplex) == "SPLIT";
        // Duplex "off" gives a receive-only channel; the offset is not read at all.
        if (Upper(duplex) == "OFF") {
            channel.rx = InBandFrequency(rxHertz, CsvProblemCode::kOffRaster);
            channel.tx = std::nullopt;
            return {};
        }
        if (!split && !duplex.empty() && duplex != "+" && duplex != "-")
            return Problem(CsvProblemCode::kDuplexUnknown, { duplex });
        double tx = *rx;
        // An empty duplex leaves tx equal to rx (simplex). "+" or "-" with an empty offset uses 0,
        // so tx again equals rx.
        if (split || !duplex.empty()) {
            if (offsetText.empty() && split)
                return Problem(CsvProblemCode::kSplitNeedsOffset);
            const std::optional<double> offset
                = offsetText.empty() ? std::optional<double>(0.0) : ParseNumber(offsetText);
            if (!offset)
                return Problem(CsvProblemCode::kOffsetNotNumber, { offsetText });
            // With split, the offset column holds the transmit frequency itself; otherwise it
            // shifts rx. For example, 146.52 with "-" and 0.6 gives 145.92.
            tx = split ? *offset : duplex == "+" ? *rx + *offset : *rx - *offset;
        }
        if (!InBand(tx, m_profile.band))
            return split ? Problem(CsvProblemCode::kSplitOutside, { offsetText, band })
                         : Problem(CsvProblemCode::kDuplexOutside, { duplex, offsetText, band });
        const long long txHertz = std::llround(tx * kHertzPerMegahertz);
        // Fitting happens only after both frequencies pass the band check, so a refused row adds
        // no notes.
        channel.rx = InBandFrequency(rxHertz, CsvProblemCode::kOffRaster);
        // A simplex channel needs no second note.
        channel.tx = txHertz == rxHertz ? channel.rx
                                        : InBandFrequency(txHertz, CsvProblemCode::kTxOffRaster);
        return {};
    }

    // One side of the tone mode: its kind read from a CHIRP name ("", "Tone"
    // or "DTCS") and the column that holds its value.
    struct Side {
        // A side left at its defaults has no tone, and its column is then not read.
        Tone::Kind kind = Tone::Kind::kNone;
        ChirpColumn column = kRToneFreq;
    };

    Refusal ReadTones(Channel& channel)
    {
        // Transmit tones are in rToneFreq and DtcsCode, the receive tones of
        // TSQL and Cross in cToneFreq and RxDtcsCode; a file that lacks one
        // column of a pair gives both values in the other.
        const ChirpColumn txCtcss = m_row.Has(kRToneFreq) ? kRToneFreq : kCToneFreq;
        const ChirpColumn rxCtcss = m_row.Has(kCToneFreq) ? kCToneFreq : kRToneFreq;
        const ChirpColumn txDcs = m_row.Has(kDtcsCode) ? kDtcsCode : kRxDtcsCode;
        const ChirpColumn rxDcs = m_row.Has(kRxDtcsCode) ? kRxDtcsCode : kDtcsCode;
        const std::string mode = m_row.Field(kToneMode);
        const std::string upperMode = Upper(mode);
        // TSQL takes its one CTCSS value from the receive column and DTCS from the transmit
        // column; Tone sets only the transmit side.
        Side tx;
        Side rx;
        if (upperMode == "TONE") {
            tx = { Tone::Kind::kCtcss, txCtcss };
        } else if (upperMode == "TSQL") {
            tx = rx = { Tone::Kind::kCtcss, rxCtcss };
        } else if (upperMode == "DTCS") {
            tx = rx = { Tone::Kind::kDcs, txDcs };
        } else if (upperMode == "CROSS") {
            std::string cross = m_row.Field(kCrossMode);
            // An empty cross mode falls back to the value written for an unused column, and is
            // then parsed like any other value.
            if (cross.empty())
                cross = kUnusedCrossMode;
            // Each half of "X->Y" is parsed separately, and an empty half means no tone: "->Tone"
            // decodes CTCSS and sends nothing. A text without an arrow is refused.
            const std::size_t arrow = cross.find("->");
            const std::optional<Tone::Kind> txKind
                = arrow == std::string::npos ? std::nullopt : CrossKind(cross.substr(0, arrow));
            const std::optional<Tone::Kind> rxKind
                = arrow == std::string::npos ? std::nullopt : CrossKind(cross.substr(arrow + 2));
            if (!txKind || !rxKind)
                return Problem(CsvProblemCode::kCrossModeUnknown, { cross });
            tx = { *txKind, *txKind == Tone::Kind::kDcs ? txDcs : txCtcss };
            rx = { *rxKind, *rxKind == Tone::Kind::kDcs ? rxDcs : rxCtcss };
        } else if (upperMode == "TSQL-R" || upperMode == "DTCS-R") {
            return Problem(CsvProblemCode::kReverseTone, { mode });
        } else if (!mode.empty()) {
            return Problem(CsvProblemCode::kToneUnknown, { mode });
        }
        if (!channel.tx)
            tx = {}; // a receive-only channel sends no tone

        // Polarity is read only when a DCS side is in use and the column is not empty. The text
        // must be exactly two of N or R, the first for transmit and the second for receive: "NR"
        // gives a normal transmit code and an inverted receive code.
        std::string polarity = "NN";
        if ((tx.kind == Tone::Kind::kDcs || rx.kind == Tone::Kind::kDcs)
            && !m_row.Field(kDtcsPolarity).empty()) {
            polarity = Upper(m_row.Field(kDtcsPolarity));
            if (polarity.size() != 2 || polarity.find_first_not_of("NR") != std::string::npos)
                return Problem(CsvProblemCode::kPolarityUnknown, { m_row.Field(kDtcsPolarity) });
        }
        // The transmit tone is read first, so its refusal is the one reported when both sides
        // fail.
        Refusal refusal = ReadTone(tx, polarity[0] == 'R', channel.encode);
        if (!refusal)
            refusal = ReadTone(rx, polarity[1] == 'R', channel.decode);
        return refusal;
    }

    static std::optional<Tone::Kind> CrossKind(const std::string& name)
    {
        // An empty name is the no-tone side of a cross mode; the other names match in any case.
        if (name.empty())
            return Tone::Kind::kNone;
        if (Upper(name) == "TONE")
            return Tone::Kind::kCtcss;
        if (Upper(name) == "DTCS")
            return Tone::Kind::kDcs;
        return std::nullopt;
    }

    // A side with no tone writes Tone::None even if its column holds text, because listed starts
    // as None and the switch leaves it so.
    Refusal ReadTone(const Side& side, bool inverted, Tone& tone) const
    {
        const std::string text = m_row.Field(side.column);
        const std::string column = kChirpColumnNames[side.column];
        if (side.kind != Tone::Kind::kNone && text.empty())
            return Problem(CsvProblemCode::kToneValueEmpty, { column, m_row.Field(kToneMode) });
        std::optional<Tone> listed = Tone::None();
        CsvProblemCode notListed = CsvProblemCode::kCtcssNotListed;
        switch (side.kind) {
        case Tone::Kind::kNone:
            break;
        case Tone::Kind::kCtcss:
            listed = ListedCtcss(text);
            break;
        case Tone::Kind::kDcs:
            listed = ListedDcs(text, inverted);
            notListed = CsvProblemCode::kDcsNotListed;
            break;
        }
        if (!listed)
            return Problem(notListed, { column, text });
        tone = *listed;
        return {};
    }

    Refusal ReadFlags(Channel& channel)
    {
        // An empty mode or FM is wide, and NFM is narrow; any other mode, such as AM, refuses the
        // row.
        const std::string mode = m_row.Field(kMode);
        if (mode.empty() || Upper(mode) == "FM")
            channel.bandwidth = Bandwidth::kWide;
        else if (Upper(mode) == "NFM")
            channel.bandwidth = Bandwidth::kNarrow;
        else
            return Problem(CsvProblemCode::kModeUnknown, { mode });

        // "P" is read as scanned, with a note that priority was dropped; "S" is the only value
        // that removes the channel from the scan.
        const std::string skip = Upper(m_row.Field(kSkip));
        if (skip == "P")
            m_notes.push_back(Problem(CsvProblemCode::kSkipPriority));
        else if (!skip.empty() && skip != "S")
            return Problem(CsvProblemCode::kSkipUnknown, { m_row.Field(kSkip) });
        channel.scanAdd = skip == "S" ? ScanAdd::kNo : ScanAdd::kYes;

        // A missing power is a new channel's High.
        const std::string power = m_row.Field(kPower);
        // One trailing W is removed before parsing: "5.0W" gives 5.0 and "1.0w" gives 1.0.
        std::string watts = power;
        if (!watts.empty() && (watts.back() == 'W' || watts.back() == 'w'))
            watts.pop_back();
        const std::optional<double> value = ParseNumber(watts);
        if (!power.empty() && (!value || *value < 0))
            return Problem(CsvProblemCode::kPowerUnknown, { power });
        // An empty power is decided by the first test, so value is never dereferenced then. Above
        // 2.5 W is High, and 2.5 or less is Low.
        const bool high = power.empty() || *value > kHighPowerAboveWatts;
        channel.power = high ? Power::kHigh : Power::kLow;
        return {};
    }

    const Row& m_row;
    const RadioProfile& m_profile;
    std::vector<CsvProblem> m_notes;
};

// Where each known column stands in the header; names compare without
// regard to case or surrounding blanks, and the first of a repeated name
// counts.
ColumnMap MapColumns(const CsvRecord& header)
{
    // Every header field is tested against every known name. The columns[column] < 0 test keeps
    // the first match for a name that is repeated.
    ColumnMap columns;
    columns.fill(-1);
    for (std::size_t index = 0; index < header.fields.size(); ++index)
        for (int column = 0; column < kChirpColumnCount; ++column)
            if (columns[column] < 0
                && Upper(Trim(header.fields[index])) == Upper(kChirpColumnNames[column]))
                columns[column] = static_cast<int>(index);
    return columns;
}

} // namespace

std::string ChirpHeaderStart()
{
    return std::string(kChirpColumnNames[kLocation]) + "," + kChirpColumnNames[kName] + ","
        + kChirpColumnNames[kFrequency] + ",...";
}

// True when any problem, whether a row refusal or a note, reports that it rejects.
bool CsvRead::HasRejected() const
{
    return std::any_of(problems.begin(), problems.end(),
        [](const CsvProblem& problem) { return problem.Rejects(); });
}

CsvRead ReadChirpCsv(
    const std::string& text, char separator, CsvLocation location, const RadioProfile& profile)
{
    CsvRead read;
    const CsvRecords split = SplitCsvRecords(text, separator);
    // With no records at all, an unclosed quote is the only problem reported; otherwise the text
    // is treated as having no header line.
    if (split.records.empty()) {
        if (split.unclosedQuoteLine == 0) {
            read.problems.push_back({ 1, CsvProblemCode::kNoHeader, { ChirpHeaderStart() } });
            read.headerMissing = true;
        }
    } else {
        const CsvRecord& header = split.records.front();
        ColumnMap columns = MapColumns(header);
        // Pasted rows without their header line are in CHIRP's column order.
        const bool headerless = location == CsvLocation::kIgnored && columns[kFrequency] < 0;
        // The mapping then assumes the fields follow the ChirpColumn order, and the first record
        // is read as data instead of as a header.
        if (headerless)
            for (int column = 0; column < kChirpColumnCount; ++column)
                columns[column] = column;
        for (ChirpColumn required : { kLocation, kFrequency }) {
            // Location is required only when rows must name their channel.
            if (columns[required] >= 0
                || (required == kLocation && location == CsvLocation::kIgnored))
                continue;
            read.problems.push_back({ header.line, CsvProblemCode::kHeaderLacks,
                { kChirpColumnNames[required], ChirpHeaderStart() } });
        }
        // Any header problem ends the read before rows and before the unclosed-quote check, so no
        // rows are returned.
        if (!read.problems.empty()) {
            read.headerMissing = true;
            return read;
        }

        std::map<int, int> lineOfLocation;
        const auto firstRow = split.records.begin() + (headerless ? 0 : 1);
        for (auto record = firstRow; record != split.records.end(); ++record) {
            const Row row(*record, columns);
            if (row.Blank())
                continue;
            CsvChannel channel;
            channel.line = record->line;
            RowReader reader(row, profile);
            Refusal refusal = reader.Read(location, channel);
            const auto earlier = lineOfLocation.find(channel.location);
            // With kIgnored every location stays 0, so no row is treated as a repeat.
            if (!refusal && channel.location > 0 && earlier != lineOfLocation.end())
                refusal = CsvProblem { record->line, CsvProblemCode::kLocationRepeated,
                    { std::to_string(channel.location), std::to_string(earlier->second) } };
            // A refused row contributes only its refusal; its notes are dropped.
            if (refusal) {
                read.problems.push_back(*refusal);
                continue;
            }
            read.problems.insert(read.problems.end(), reader.Notes().begin(), reader.Notes().end());
            lineOfLocation.emplace(channel.location, record->line);
            read.channels.push_back(std::move(channel));
        }
    }
    if (split.unclosedQuoteLine > 0)
        read.problems.push_back({ split.unclosedQuoteLine, CsvProblemCode::kQuoteOpen, {} });
    return read;
}

void ImportCsvChannels(
    MemoryImage& image, const std::vector<CsvChannel>& channels, const RadioProfile& profile)
{
    for (const CsvChannel& row : channels) {
        // Rows with no Location (0) or one outside the profile are skipped.
        if (row.location < 1 || row.location > profile.channelCount)
            continue;
        // The channel being replaced is read first so that ImportedChannel can merge it with the
        // row; a later row for the same location overwrites an earlier one.
        const Channel replaced = ReadChannel(image, row.location, profile.band);
        WriteChannel(image, row.location, ImportedChannel(replaced, row.channel));
    }
}
