/*
 * Reads and writes channel rows in CHIRP's generic CSV layout for this radio. ReadChirpCsv splits
 * the text into records and maps header names to field indexes, or, for pasted rows without a
 * header, takes CHIRP's column order. It then runs a RowReader over each non-blank row: location,
 * frequencies, tones and flags, in that order, each of which can reject the row or leave notes
 * about adjusted values. Writing goes the other way, with CsvFields turning each programmed grid
 * row into CHIRP fields and choosing the simplest tone mode. Import stores accepted rows into an
 * image, taking the busy channel lockout from the channel being overwritten.
 */
#include "chirp_csv.h"

#include "core/app_state.h"
#include "core/freq_codec.h"
#include "core/number_text.h"
#include "core/text_ids.h"
#include "core/text_table.h"
#include "core/tone_codec.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>

namespace {

// The order of the enum must match kColumnNames, and it is also the field order assumed for
// headerless pasted rows, where column n is field n.
enum Column {
    kLocation,
    kName,
    kFrequency,
    kDuplex,
    kOffset,
    kToneMode,
    kRToneFreq,
    kCToneFreq,
    kDtcsCode,
    kDtcsPolarity,
    kRxDtcsCode,
    kCrossMode,
    kMode,
    kTStep,
    kSkip,
    kPower,
    kComment,
    kUrCall,
    kRpt1Call,
    kRpt2Call,
    kDvCode,
    kColumnCount
};

constexpr const char* kColumnNames[kColumnCount]
    = { "Location", "Name", "Frequency", "Duplex", "Offset", "Tone", "rToneFreq", "cToneFreq",
          "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode", "TStep", "Skip", "Power",
          "Comment", "URCALL", "RPT1CALL", "RPT2CALL", "DVCODE" };

// kHzPerMHz / kHzPerCount is 100000, the number of 10 Hz units in a megahertz, which CellHz uses
// for rounding.
constexpr long long kHzPerMHz = 1000000;
constexpr long long kHzPerCount = 10; // the image counts 10 Hz units
// A receive frequency that is a multiple of this step is written with TStep 5.00, and any other
// with 6.25.
constexpr long long k5kHz = 5000;
// Reading accepts any wattage; the radio has two levels.
constexpr double kHighPowerAboveWatts = 2.5;
// These are the only two power texts written; reading accepts any wattage and sorts it against
// kHighPowerAboveWatts.
const char* const kHighPowerText = "5.0W";
const char* const kLowPowerText = "1.0W";
// What CHIRP writes into the tone columns that a channel does not use.
const char* const kUnusedCtcss = "88.5";
const char* const kUnusedDcs = "023";
const char* const kUnusedCrossMode = "Tone->Tone";

// Characters are cast to unsigned char before isspace so that bytes above 127 do not reach it as
// negative values; an all-blank text gives an empty string because begin is then not before end.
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

// An empty text is not all digits, so callers can treat a false result as "not a usable number".
bool AllDigits(const std::string& text)
{
    return !text.empty()
        && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// The search starts at the list's second entry, so the first entry never counts as listed; the
// list must hold at least one entry.
bool Listed(const std::vector<std::string>& toneList, const std::string& tone)
{
    return std::find(toneList.begin() + 1, toneList.end(), tone) != toneList.end();
}

// "146.520000": megahertz with six decimals, whatever the process locale.
std::string FormatMHz(long long hz)
{
    char text[32];
    // The whole and fractional parts are printed as integers, e.g. 146520000 Hz gives "146" and
    // "520000". Callers pass non-negative hertz; CsvFields passes llabs of the offset.
    std::snprintf(text, sizeof text, "%lld.%06lld", hz / kHzPerMHz, hz % kHzPerMHz);
    return text;
}

// Hertz of a grid frequency ("439.12500").
long long CellHz(const std::string& cell)
{
    // The cell's leading number is read as megahertz and rounded to whole 10 Hz units: "439.12500"
    // gives llround(439.125 * 100000) = 43912500 units, or 439125000 Hz.
    return std::llround(LeadingNumber(cell) * (kHzPerMHz / kHzPerCount)) * kHzPerCount;
}

bool InBand(double mhz) { return mhz >= gintBandLow && mhz <= gintBandHigh; }

std::string BandText()
{
    return std::to_string(gintBandLow) + "-" + std::to_string(gintBandHigh) + " MHz";
}

// The grid text of an in-band frequency: snapped to the channel raster by the
// same rule as a typed one.
std::string SnapToRaster(long long hz)
{
    // The text handed to RoundFreq is the count of 10 Hz units with the last hertz digit after the
    // point, e.g. 146520003 Hz becomes "14652000.3"; the snapping itself is left to RoundFreq.
    return RoundFreq(std::to_string(hz / kHzPerCount) + "." + std::to_string(hz % kHzPerCount));
}

// ---- Tones

enum class ToneKind { kNone, kCtcss, kDcs };

// A tone as the CSV columns hold it: "88.5", or the DCS digits "023" with
// CHIRP's polarity letter (N normal, R reversed).
struct Tone {
    ToneKind kind = ToneKind::kNone;
    std::string value;
    char polarity = 'N';
};

// An empty cell or the current language's None text gives no tone. A five-character cell starting
// with D is DCS, e.g. "D023I" gives code "023" with polarity R and "D023N" gives N. Any other text
// is taken as a CTCSS value as it stands.
Tone CellTone(const std::string& cell)
{
    if (cell.empty() || cell == GetText(kTextNone))
        return {};
    if (cell[0] == 'D' && cell.size() == 5)
        return { ToneKind::kDcs, cell.substr(1, 3), cell.back() == 'I' ? 'R' : 'N' };
    return { ToneKind::kCtcss, cell };
}

// This is the inverse of CellTone: DCS polarity R is written with the letter I, and no tone is
// written as the None text.
std::string ToneCell(const Tone& tone)
{
    switch (tone.kind) {
    case ToneKind::kCtcss:
        return tone.value;
    case ToneKind::kDcs:
        return "D" + tone.value + (tone.polarity == 'R' ? "I" : "N");
    case ToneKind::kNone:
        break;
    }
    return GetText(kTextNone);
}

// The tone list's text of a CTCSS value ("88.5" for "88.50"); empty when the
// list has no such tone.
std::string ListedCtcss(const std::string& text, const std::vector<std::string>& toneList)
{
    const std::optional<double> hz = ParseNumber(text);
    // NaN and values outside 0 to 10000 fail this test and are not listed.
    if (!hz || !(*hz >= 0 && *hz < 10000))
        return {};
    // Only whole tenths are accepted, within 1e-6: "88.50" gives 885 tenths and becomes "88.5",
    // while "88.55" gives 885.5 tenths and is rejected.
    const double tenths = *hz * 10;
    const auto whole = std::llround(tenths);
    if (std::fabs(tenths - static_cast<double>(whole)) > 1e-6)
        return {};
    const std::string tone = std::to_string(whole / 10) + "." + std::to_string(whole % 10);
    return Listed(toneList, tone) ? tone : std::string();
}

// The three digits of a DCS code in the tone list ("023" for "23"); empty
// when the list has no such code.
std::string ListedDcs(const std::string& text, const std::vector<std::string>& toneList)
{
    // Up to three digits are accepted and padded with zeros. The tone list is searched for the
    // normal-polarity entry "D023N", so either polarity of a listed code passes.
    if (!AllDigits(text) || text.size() > 3)
        return {};
    const std::string code = std::string(3 - text.size(), '0') + text;
    return Listed(toneList, "D" + code + "N") ? code : std::string();
}

// ---- Reading one row

using ColumnMap = std::array<int, kColumnCount>; // field index, -1 when missing

// A Row only refers to its record and column map, so both must outlive it; it copies neither.
class Row {
public:
    Row(const CsvRecord& record, const ColumnMap& columns)
        : m_record(record)
        , m_columns(columns)
    {
    }

    bool Has(Column column) const { return m_columns[column] >= 0; }

    // The trimmed field; empty when the column is missing or the row short.
    std::string Field(Column column) const
    {
        const int index = m_columns[column];
        if (index < 0 || static_cast<std::size_t>(index) >= m_record.fields.size())
            return {};
        return Trim(m_record.fields[static_cast<std::size_t>(index)]);
    }

    // A record with no fields also counts as blank, and blank rows are skipped without a problem.
    bool Blank() const
    {
        return std::all_of(m_record.fields.begin(), m_record.fields.end(),
            [](const std::string& field) { return Trim(field).empty(); });
    }

private:
    const CsvRecord& m_record;
    const ColumnMap& m_columns;
};

// Converts one row. Each step returns the reason the row cannot be
// represented, or the empty text; notes collect the values adjusted.
class RowReader {
public:
    RowReader(const Row& row, const std::vector<std::string>& toneList)
        : m_row(row)
        , m_toneList(toneList)
    {
    }

    // The steps run in order and stop at the first error. ReadTones relies on ReadFrequencies
    // having filled or left out Tx Freq to know whether the channel transmits. The channel cell is
    // set from the location even when a later step fails.
    std::string Read(CsvLocation location, CsvChannel& channel)
    {
        std::string error = ReadLocation(location, channel.location);
        if (error.empty())
            error = ReadFrequencies(channel.cells);
        if (error.empty())
            error = ReadTones(channel.cells);
        if (error.empty())
            error = ReadFlags(channel.cells);
        if (channel.location > 0)
            channel.cells[kColChannel] = std::to_string(channel.location);
        return error;
    }

    const std::vector<std::string>& Notes() const { return m_notes; }

private:
    // In pasted mode the location is not read and stays 0. Texts longer than three digits are
    // turned into 0 before stoi, so they cannot overflow and are reported as outside the range,
    // which includes "0012".
    std::string ReadLocation(CsvLocation location, int& channel) const
    {
        const std::string text = m_row.Field(kLocation);
        if (location == CsvLocation::kIgnored)
            return {};
        if (text.empty())
            return GetText(kTextCsvLocationEmpty);
        if (!AllDigits(text))
            return FormatText(kTextCsvLocationNotNumber, { text });
        const int number = text.size() > 3 ? 0 : std::stoi(text);
        if (number < 1 || number > kChannelCount)
            return FormatText(kTextCsvLocationOutside, { text, std::to_string(kChannelCount) });
        channel = number;
        return {};
    }

    // The grid text of an in-band frequency, with a note when the raster
    // moved it.
    std::string InBandCell(long long hz, int offRasterNote)
    {
        // The note quotes the exact input in megahertz and the snapped cell, so it shows how far
        // the raster moved the value.
        const std::string cell = SnapToRaster(hz);
        if (CellHz(cell) != hz)
            m_notes.push_back(FormatText(offRasterNote, { FormatMHz(hz), cell }));
        return cell;
    }

    std::string ReadFrequencies(ChannelCells& cells)
    {
        const std::string rxText = m_row.Field(kFrequency);
        if (rxText.empty())
            return GetText(kTextCsvFrequencyEmpty);
        const std::optional<double> rx = ParseNumber(rxText);
        if (!rx)
            return FormatText(kTextCsvFrequencyNotNumber, { rxText });
        if (!InBand(*rx))
            return FormatText(kTextCsvFrequencyOutside, { rxText, BandText() });
        const long long rxHz = std::llround(*rx * kHzPerMHz);

        const std::string duplex = m_row.Field(kDuplex);
        const std::string offsetText = m_row.Field(kOffset);
        // "off" and "split" are matched without regard to case, but "+" and "-" must be exact.
        const bool split = Upper(duplex) == "SPLIT";
        // A receive-only channel gets only its Rx Freq cell; leaving Tx Freq unwritten is what
        // marks it as not transmitting further on.
        if (Upper(duplex) == "OFF") {
            cells[kColRxFreq] = InBandCell(rxHz, kTextCsvOffRaster);
            return {};
        }
        if (!split && !duplex.empty() && duplex != "+" && duplex != "-")
            return FormatText(kTextCsvDuplexUnknown, { duplex });
        double tx = *rx;
        // For split, Offset is the transmit frequency itself. For "+" or "-", a missing offset
        // counts as 0: rx 146.52 with "-" and 0.6 gives tx 145.92.
        if (split || !duplex.empty()) {
            if (offsetText.empty() && split)
                return GetText(kTextCsvSplitNeedsOffset);
            const std::optional<double> offset
                = offsetText.empty() ? std::optional<double>(0.0) : ParseNumber(offsetText);
            if (!offset)
                return FormatText(kTextCsvOffsetNotNumber, { offsetText });
            tx = split ? *offset : duplex == "+" ? *rx + *offset : *rx - *offset;
        }
        if (!InBand(tx))
            return split ? FormatText(kTextCsvSplitOutside, { offsetText, BandText() })
                         : FormatText(kTextCsvDuplexOutside, { duplex, offsetText, BandText() });
        const long long txHz = std::llround(tx * kHzPerMHz);
        cells[kColRxFreq] = InBandCell(rxHz, kTextCsvOffRaster);
        // A simplex channel needs no second note.
        cells[kColTxFreq]
            = txHz == rxHz ? cells[kColRxFreq] : InBandCell(txHz, kTextCsvTxOffRaster);
        return {};
    }

    // One side of the tone mode: its kind read from a CHIRP name ("", "Tone"
    // or "DTCS") and the column that holds its value.
    struct Side {
        ToneKind kind = ToneKind::kNone;
        Column column = kRToneFreq;
    };

    std::string ReadTones(ChannelCells& cells)
    {
        // Transmit tones are in rToneFreq and DtcsCode, the receive tones of
        // TSQL and Cross in cToneFreq and RxDtcsCode; a file that lacks one
        // column of a pair gives both values in the other.
        const Column txCtcss = m_row.Has(kRToneFreq) ? kRToneFreq : kCToneFreq;
        const Column rxCtcss = m_row.Has(kCToneFreq) ? kCToneFreq : kRToneFreq;
        const Column txDcs = m_row.Has(kDtcsCode) ? kDtcsCode : kRxDtcsCode;
        const Column rxDcs = m_row.Has(kRxDtcsCode) ? kRxDtcsCode : kDtcsCode;
        const std::string mode = m_row.Field(kToneMode);
        const std::string upperMode = Upper(mode);
        Side tx;
        Side rx;
        // Tone takes only a transmit tone. TSQL reads both sides from the receive CTCSS column and
        // DTCS reads both from the transmit DCS column, so one value serves both directions.
        if (upperMode == "TONE") {
            tx = { ToneKind::kCtcss, txCtcss };
        } else if (upperMode == "TSQL") {
            tx = rx = { ToneKind::kCtcss, rxCtcss };
        } else if (upperMode == "DTCS") {
            tx = rx = { ToneKind::kDcs, txDcs };
        } else if (upperMode == "CROSS") {
            std::string cross = m_row.Field(kCrossMode);
            // An empty CrossMode cell is read as CHIRP's unused value "Tone->Tone".
            if (cross.empty())
                cross = kUnusedCrossMode;
            const std::size_t arrow = cross.find("->");
            // An empty name on either side of the arrow means no tone on that side: "->DTCS" gives
            // no transmit tone and a DCS receive tone read from RxDtcsCode.
            const std::optional<ToneKind> txKind
                = arrow == std::string::npos ? std::nullopt : CrossKind(cross.substr(0, arrow));
            const std::optional<ToneKind> rxKind
                = arrow == std::string::npos ? std::nullopt : CrossKind(cross.substr(arrow + 2));
            if (!txKind || !rxKind)
                return FormatText(kTextCsvCrossModeUnknown, { cross });
            tx = { *txKind, *txKind == ToneKind::kDcs ? txDcs : txCtcss };
            rx = { *rxKind, *rxKind == ToneKind::kDcs ? rxDcs : rxCtcss };
        } else if (upperMode == "TSQL-R" || upperMode == "DTCS-R") {
            return FormatText(kTextCsvReverseTone, { mode });
        } else if (!mode.empty()) {
            return FormatText(kTextCsvToneUnknown, { mode });
        }
        // Dropping the transmit side before the polarity check means a receive-only row is not
        // rejected for a transmit DCS problem.
        const bool transmits = !cells[kColTxFreq].empty();
        if (!transmits)
            tx = {}; // a receive-only channel sends no tone

        // The first polarity letter belongs to transmit and the second to receive, e.g. "NR" means
        // a normal transmit code and a reversed receive code. The column is checked only when a
        // DCS side exists and the cell is not empty.
        std::string polarity = "NN";
        if ((tx.kind == ToneKind::kDcs || rx.kind == ToneKind::kDcs)
            && !m_row.Field(kDtcsPolarity).empty()) {
            polarity = Upper(m_row.Field(kDtcsPolarity));
            if (polarity.size() != 2 || polarity.find_first_not_of("NR") != std::string::npos)
                return FormatText(kTextCsvPolarityUnknown, { m_row.Field(kDtcsPolarity) });
        }
        Tone encode;
        Tone decode;
        std::string error = ReadTone(tx, polarity[0], encode);
        if (error.empty())
            error = ReadTone(rx, polarity[1], decode);
        cells[kColDecode] = ToneCell(decode);
        // The decode cell is always written, while the encode cell is written only for a
        // transmitting channel.
        if (transmits)
            cells[kColEncode] = ToneCell(encode);
        return error;
    }

    // The result separates "no tone" (an empty name) from an unknown name (nullopt), which makes
    // the row's CrossMode unknown.
    static std::optional<ToneKind> CrossKind(const std::string& name)
    {
        if (name.empty())
            return ToneKind::kNone;
        if (Upper(name) == "TONE")
            return ToneKind::kCtcss;
        if (Upper(name) == "DTCS")
            return ToneKind::kDcs;
        return std::nullopt;
    }

    // A side with no tone leaves the tone at its default, which ToneCell writes as None; a side
    // that has a kind but an empty value cell is reported with its column name and the row's tone
    // mode.
    std::string ReadTone(const Side& side, char polarity, Tone& tone) const
    {
        const std::string text = m_row.Field(side.column);
        const std::string column = kColumnNames[side.column];
        if (side.kind != ToneKind::kNone && text.empty())
            return FormatText(kTextCsvToneValueEmpty, { column, m_row.Field(kToneMode) });
        switch (side.kind) {
        case ToneKind::kNone:
            return {};
        case ToneKind::kCtcss:
            tone = { ToneKind::kCtcss, ListedCtcss(text, m_toneList) };
            if (tone.value.empty())
                return FormatText(kTextCsvCtcssNotListed, { column, text });
            return {};
        case ToneKind::kDcs:
            tone = { ToneKind::kDcs, ListedDcs(text, m_toneList), polarity };
            if (tone.value.empty())
                return FormatText(kTextCsvDcsNotListed, { column, text });
            return {};
        }
        return {};
    }

    std::string ReadFlags(ChannelCells& cells)
    {
        const std::string mode = m_row.Field(kMode);
        if (mode.empty() || Upper(mode) == "FM")
            cells[kColWideNarrow] = GetText(kTextWide);
        else if (Upper(mode) == "NFM")
            cells[kColWideNarrow] = GetText(kTextNarrow);
        else
            return FormatText(kTextCsvModeUnknown, { mode });

        // Priority scan, "P", cannot be kept but the row is still read, with a note, and counts as
        // scanned like an empty cell; only "S" turns scanning off.
        const std::string skip = Upper(m_row.Field(kSkip));
        if (skip == "P")
            m_notes.push_back(GetText(kTextCsvSkipPriority));
        else if (!skip.empty() && skip != "S")
            return FormatText(kTextCsvSkipUnknown, { m_row.Field(kSkip) });
        cells[kColScanAdd] = GetText(skip == "S" ? kTextNo : kTextYes);

        // A missing power is a new channel's High.
        const std::string power = m_row.Field(kPower);
        std::string watts = power;
        // A trailing W or w is dropped, so "5.0W" reads as 5.0 and becomes High. "2.5W" becomes
        // Low because only values above 2.5 are High.
        if (!watts.empty() && (watts.back() == 'W' || watts.back() == 'w'))
            watts.pop_back();
        const std::optional<double> value = ParseNumber(watts);
        if (!power.empty() && (!value || *value < 0))
            return FormatText(kTextCsvPowerUnknown, { power });
        // When the power is empty, the short circuit keeps *value from being read, because
        // ParseNumber of an empty text may give nothing.
        const bool high = power.empty() || *value > kHighPowerAboveWatts;
        cells[kColTxPower] = GetText(high ? kTextHigh : kTextLow);
        return {};
    }

    const Row& m_row;
    const std::vector<std::string>& m_toneList;
    std::vector<std::string> m_notes;
};

// Where each known column stands in the header; names compare without
// regard to case or surrounding blanks, and the first of a repeated name
// counts.
ColumnMap MapColumns(const CsvRecord& header)
{
    // Each header field is checked against all known names; without the columns[column] < 0 test a
    // later repeat of a name would replace the first.
    ColumnMap columns;
    columns.fill(-1);
    for (std::size_t index = 0; index < header.fields.size(); ++index)
        for (int column = 0; column < kColumnCount; ++column)
            if (columns[column] < 0
                && Upper(Trim(header.fields[index])) == Upper(kColumnNames[column]))
                columns[column] = static_cast<int>(index);
    return columns;
}

// ---- Writing one row

std::string KindName(ToneKind kind)
{
    // A tone kind that is none gives an empty name, which CsvFields uses as one side of a
    // CrossMode such as "->Tone".
    switch (kind) {
    case ToneKind::kCtcss:
        return "Tone";
    case ToneKind::kDcs:
        return "DTCS";
    case ToneKind::kNone:
        break;
    }
    return {};
}

// The simplest CHIRP tone mode that gives both tones.
std::string ToneModeOf(const Tone& tx, const Tone& rx)
{
    // Examples: transmit CTCSS 88.5 only gives Tone; 88.5 both ways gives TSQL; receive CTCSS with
    // no transmit tone gives Cross "->Tone". DCS codes that match but differ in polarity still
    // give DTCS, and the DtcsPolarity column keeps the difference.
    if (tx.kind == ToneKind::kNone && rx.kind == ToneKind::kNone)
        return "";
    if (tx.kind == ToneKind::kCtcss && rx.kind == ToneKind::kNone)
        return "Tone";
    if (tx.kind == rx.kind && tx.value == rx.value)
        return tx.kind == ToneKind::kCtcss ? "TSQL" : "DTCS";
    return "Cross";
}

// The first of the tones of that kind, else CHIRP's value for an unused
// column. Readers differ in which column some modes use for a receive tone,
// so an unused column repeats the other side's value.
std::string ToneValue(ToneKind kind, const Tone& first, const Tone& second, const char* unused)
{
    // The argument order decides which side is preferred: rToneFreq prefers the transmit tone and
    // cToneFreq the receive tone. In Tone mode with a transmit tone of 100.0, both columns
    // therefore hold 100.0 and DtcsCode holds "023".
    if (first.kind == kind)
        return first.value;
    if (second.kind == kind)
        return second.value;
    return unused;
}

// Name, Comment and the D-STAR columns stay empty. A receive-only row gets duplex "off" and offset
// 0.000000, because txHz is then set to rxHz.
std::vector<std::string> CsvFields(const ChannelCells& cells)
{
    std::vector<std::string> fields(kColumnCount);
    const long long rxHz = CellHz(cells[kColRxFreq]);
    const bool transmits = !cells[kColTxFreq].empty();
    const long long txHz = transmits ? CellHz(cells[kColTxFreq]) : rxHz;
    fields[kLocation] = cells[kColChannel];
    fields[kFrequency] = FormatMHz(rxHz);
    fields[kDuplex] = !transmits ? "off" : txHz > rxHz ? "+" : txHz < rxHz ? "-" : "";
    fields[kOffset] = FormatMHz(std::llabs(txHz - rxHz));

    const Tone rx = CellTone(cells[kColDecode]);
    const Tone tx = transmits ? CellTone(cells[kColEncode]) : Tone {};
    const std::string mode = ToneModeOf(tx, rx);
    fields[kToneMode] = mode;
    fields[kRToneFreq] = ToneValue(ToneKind::kCtcss, tx, rx, kUnusedCtcss);
    fields[kCToneFreq] = ToneValue(ToneKind::kCtcss, rx, tx, kUnusedCtcss);
    fields[kDtcsCode] = ToneValue(ToneKind::kDcs, tx, rx, kUnusedDcs);
    fields[kRxDtcsCode] = ToneValue(ToneKind::kDcs, rx, tx, kUnusedDcs);
    fields[kDtcsPolarity] = std::string { tx.kind == ToneKind::kDcs ? tx.polarity : 'N',
        rx.kind == ToneKind::kDcs ? rx.polarity : 'N' };
    fields[kCrossMode]
        = mode == "Cross" ? KindName(tx.kind) + "->" + KindName(rx.kind) : kUnusedCrossMode;

    fields[kMode] = cells[kColWideNarrow] == GetText(kTextNarrow) ? "NFM" : "FM";
    // Example: 446.00625 MHz is 446006250 Hz, which leaves 1250 after division by 5000, so the
    // step written is 6.25.
    fields[kTStep] = rxHz % k5kHz == 0 ? "5.00" : "6.25";
    fields[kSkip] = cells[kColScanAdd] == GetText(kTextNo) ? "S" : "";
    fields[kPower] = cells[kColTxPower] == GetText(kTextLow) ? kLowPowerText : kHighPowerText;
    return fields;
}

} // namespace

std::string ChirpHeaderStart()
{
    return std::string(kColumnNames[kLocation]) + "," + kColumnNames[kName] + ","
        + kColumnNames[kFrequency] + ",...";
}

// Notes have rejected set to false, so they never make this true.
bool CsvRead::HasRejected() const
{
    return std::any_of(problems.begin(), problems.end(),
        [](const CsvProblem& problem) { return problem.rejected; });
}

CsvRead ReadChirpCsv(const std::string& text, char separator, CsvLocation location)
{
    CsvRead read;
    const CsvRecords split = SplitCsvRecords(text, separator);
    // When there are no records at all, the missing header is reported unless an unclosed quote
    // explains the emptiness; in that case only the quote problem is reported.
    if (split.records.empty()) {
        if (split.unclosedQuoteLine == 0) {
            read.problems.push_back({ 1, FormatText(kTextCsvNoHeader, { ChirpHeaderStart() }) });
            read.headerMissing = true;
        }
    } else {
        const CsvRecord& header = split.records.front();
        ColumnMap columns = MapColumns(header);
        // Pasted rows without their header line are in CHIRP's column order.
        const bool headerless = location == CsvLocation::kIgnored && columns[kFrequency] < 0;
        if (headerless)
            for (int column = 0; column < kColumnCount; ++column)
                columns[column] = column;
        for (Column required : { kLocation, kFrequency }) {
            if (columns[required] >= 0
                || (required == kLocation && location == CsvLocation::kIgnored))
                continue;
            read.problems.push_back({ header.line,
                FormatText(kTextCsvHeaderLacks, { kColumnNames[required], ChirpHeaderStart() }) });
        }
        // A header problem ends the read before any row is read, and before the unclosed-quote
        // problem below is added.
        if (!read.problems.empty()) {
            read.headerMissing = true;
            return read;
        }

        const std::vector<std::string> toneList = GetToneList();
        // Each accepted location maps to its line, so a repeat names the earlier line. Rejected
        // rows are not entered, and location 0 from pasted rows is never checked for repeats.
        std::map<int, int> lineOfLocation;
        const auto firstRow = split.records.begin() + (headerless ? 0 : 1);
        for (auto record = firstRow; record != split.records.end(); ++record) {
            const Row row(*record, columns);
            if (row.Blank())
                continue;
            CsvChannel channel;
            channel.line = record->line;
            RowReader reader(row, toneList);
            std::string error = reader.Read(location, channel);
            const auto earlier = lineOfLocation.find(channel.location);
            if (error.empty() && channel.location > 0 && earlier != lineOfLocation.end())
                error = FormatText(kTextCsvLocationRepeated,
                    { std::to_string(channel.location), std::to_string(earlier->second) });
            if (!error.empty()) {
                read.problems.push_back({ record->line, error });
                continue;
            }
            // Notes are added only for accepted rows and after the row is read, which keeps
            // problems in line order because records are visited in text order.
            for (const std::string& note : reader.Notes())
                read.problems.push_back({ record->line, note, false });
            lineOfLocation.emplace(channel.location, record->line);
            read.channels.push_back(std::move(channel));
        }
    }
    if (split.unclosedQuoteLine > 0)
        read.problems.push_back({ split.unclosedQuoteLine, GetText(kTextCsvQuoteOpen) });
    return read;
}

std::string WriteChirpCsv(const std::vector<ChannelCells>& rows, char separator)
{
    // Every line, header included, ends with CR LF, and the header is written even when no row is
    // programmed.
    const std::string lineEnd = "\r\n";
    std::string text
        = JoinCsvRecord(
              std::vector<std::string>(std::begin(kColumnNames), std::end(kColumnNames)), separator)
        + lineEnd;
    for (const ChannelCells& cells : rows)
        if (!cells[kColRxFreq].empty())
            text += JoinCsvRecord(CsvFields(cells), separator) + lineEnd;
    return text;
}

void ResolveBcl(ChannelCells& imported, const ChannelCells& base)
{
    // An unprogrammed base row is checked first, so a lockout left in an empty channel is never
    // carried into the imported row.
    const std::string off = BclText(0);
    if (base[kColRxFreq].empty())
        imported[kColBcl] = off;
    else if (base[kColBcl] == BclText(2) && imported[kColDecode] == GetText(kTextNone))
        imported[kColBcl] = off;
    else
        imported[kColBcl] = base[kColBcl];
}

std::string ExportChannelsCsv(const E2prom& image, char separator)
{
    std::vector<ChannelCells> rows;
    // All channels are read, and WriteChirpCsv drops those with an empty Rx Freq; each written
    // row's Location comes from its channel cell.
    for (int channel = 1; channel <= kChannelCount; ++channel)
        rows.push_back(ReadChannelCells(image, channel));
    return WriteChirpCsv(rows, separator);
}

void ImportCsvChannels(E2prom& image, const std::vector<CsvChannel>& channels)
{
    for (const CsvChannel& channel : channels) {
        // Rows with no location, such as pasted rows not yet placed, are skipped here rather than
        // stored.
        if (channel.location < 1 || channel.location > kChannelCount)
            continue;
        ChannelCells cells = channel.cells;
        // The base is read from the image before storing, so the lockout comes from the channel
        // this row overwrites.
        ResolveBcl(cells, ReadChannelCells(image, channel.location));
        StoreChannelCells(image, channel.location, cells);
    }
}
