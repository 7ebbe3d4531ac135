/*
 * Works on the text cells of one grid row, as the in-place editors change them, before
 * StoreChannelCells writes the row into the image. A typed frequency is parsed, checked against
 * the global band limits and normalised for display. Entering or clearing frequencies then fills
 * or empties the dependent cells. The list helpers keep the BCL cell consistent with the decode
 * tone.
 */
#include "channel_entry.h"

#include "app_state.h"
#include "freq_codec.h"
#include "number_text.h"
#include "text_ids.h"
#include "text_table.h"

#include <cstdio>

namespace {

const char* const kQtDqt = "QT/DQT";

constexpr double kUnitsPerMHz = 100000.0; // 10 Hz units

// A count of 10 Hz units as text, to 15 significant digits: enough for every
// entry the editor admits, and short of the binary noise a product of a
// decimal fraction and 100000 may carry in its last digits.
std::string CountText(double count)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.15g", count);
    return text;
}

} // namespace

FrequencyEntry ReadFrequencyEntry(const std::string& text)
{
    const double mhz = LeadingNumber(text);
    FrequencyEntry entry;
    // The band edges count as inside: with limits 400 and 470, a typed 470 raises no warning.
    entry.outOfBand = mhz > gintBandHigh || mhz < gintBandLow;
    // For example, "435.0125" gives 43501250 units, which print as "43501250" and are passed to
    // RoundFreq.
    entry.display = RoundFreq(CountText(mhz * kUnitsPerMHz));
    return entry;
}

void EnterRxFreq(ChannelCells& row, const std::string& display)
{
    row[kColRxFreq] = display;
    // A non-empty decode cell marks a programmed row, so only its receive cell changes.
    if (!row[kColDecode].empty())
        return;
    row[kColTxFreq] = display;
    row[kColDecode] = GetText(kTextNone);
    row[kColEncode] = GetText(kTextNone);
    row[kColTxPower] = GetText(kTextHigh);
    row[kColWideNarrow] = GetText(kTextWide);
    row[kColScanAdd] = GetText(kTextYes);
    row[kColBcl] = GetText(kTextOff);
}

void EnterTxFreq(ChannelCells& row, const std::string& display)
{
    row[kColTxFreq] = display;
    if (row[kColEncode].empty())
        row[kColEncode] = GetText(kTextNone);
}

void ClearRxFreq(ChannelCells& row)
{
    for (int col = kColRxFreq; col < kChannelColumns; ++col)
        row[static_cast<std::size_t>(col)].clear();
}

void ClearTxFreq(ChannelCells& row)
{
    row[kColTxFreq].clear();
    row[kColEncode].clear();
}

std::vector<std::string> ShortListItems(int column, const ChannelCells& row)
{
    switch (column) {
    case kColTxPower:
        return { GetText(kTextHigh), GetText(kTextLow) };
    case kColWideNarrow:
        return { GetText(kTextWide), GetText(kTextNarrow) };
    case kColScanAdd:
        return { GetText(kTextNo), GetText(kTextYes) };
    case kColBcl:
        // QT/DQT is withheld only when the decode cell reads None.
        if (row[kColDecode] == GetText(kTextNone))
            return { GetText(kTextOff), GetText(kTextCarrier) };
        return { GetText(kTextOff), GetText(kTextCarrier), kQtDqt };
    default:
        return {};
    }
}

void ChooseListItem(ChannelCells& row, int column, const std::string& text)
{
    // The text is stored without checking it against the lists; SetChannelsColumn checks it with
    // Offers first.
    if (column == kColDecode && text == GetText(kTextNone) && row[kColBcl] == kQtDqt)
        row[kColBcl] = GetText(kTextOff);
    row[static_cast<std::size_t>(column)] = text;
}
