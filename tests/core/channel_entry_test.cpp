#include "core/app_state.h"
#include "core/channel_entry.h"

#include <gtest/gtest.h>

namespace {

class ChannelEntry : public testing::Test {
protected:
    void SetUp() override
    {
        gbytLanguage = kEnglish;
        InitBand();
    }
};

TEST_F(ChannelEntry, TypedFrequenciesAreReadCheckedAndNormalised)
{
    const struct {
        const char* typed;
        const char* display;
        bool outOfBand;
    } cases[] = {
        { "4", "400.00000", true },
        { "480", "470.00000", true },
        { "999999999", "470.00000", true },
        { "470", "470.00000", false },
        { "469.9999", "470.00000", false }, // rounded onto the edge, not beyond
        { "400", "400.00000", false },
        { "439.125", "439.12500", false },
        { "439.006", "439.00625", false }, // 6.25 kHz point 25 units away, 5 kHz point 100
        { "439.0006", "439.00000", false }, // 60 units from 439.00000, 565 from 439.00625
        { "439.0025", "439.00500", false }, // a tie: the 5 kHz point wins
        { "445.5.25", "445.50000", false }, // the rest after a second point is ignored
        { "435.", "435.00000", false },
        { ".", "400.00000", true },
        { ".5", "400.00000", true },
    };
    for (const auto& c : cases) {
        const FrequencyEntry entry = ReadFrequencyEntry(c.typed);
        EXPECT_EQ(entry.display, c.display) << c.typed;
        EXPECT_EQ(entry.outOfBand, c.outOfBand) << c.typed;
    }
}

TEST_F(ChannelEntry, ReceiveFrequencyMakesANewChannelOrChangesOnlyItself)
{
    ChannelCells row;
    row[kColChannel] = "4";
    EnterRxFreq(row, "400.00000");
    EXPECT_EQ(row,
        (ChannelCells {
            "4", "400.00000", "400.00000", "None", "None", "High", "Wide", "Yes", "Off" }));

    row = { "4", "439.12500", "", "67.0", "", "Low", "Narrow", "No", "QT/DQT" };
    ChannelCells expected = row;
    expected[kColRxFreq] = "445.00000";
    EnterRxFreq(row, "445.00000");
    EXPECT_EQ(row, expected);

    ClearRxFreq(row);
    EXPECT_EQ(row, (ChannelCells { "4", "", "", "", "", "", "", "", "" }));

    gbytLanguage = kChinese;
    EnterRxFreq(row, "450.00000");
    EXPECT_EQ(row,
        (ChannelCells { "4", "450.00000", "450.00000", "无", "无", "高", "宽带", "是", "关" }));
}

TEST_F(ChannelEntry, TransmitFrequencyCarriesTheEncodeTone)
{
    ChannelCells row
        = { "2", "439.12500", "439.12500", "67.0", "D023N", "High", "Wide", "Yes", "Off" };
    ClearTxFreq(row);
    EXPECT_EQ(
        row, (ChannelCells { "2", "439.12500", "", "67.0", "", "High", "Wide", "Yes", "Off" }));
    EnterTxFreq(row, "445.00000");
    EXPECT_EQ(row[kColTxFreq], "445.00000");
    EXPECT_EQ(row[kColEncode], "None");
    row[kColEncode] = "D023N";
    EnterTxFreq(row, "446.00000");
    EXPECT_EQ(row[kColEncode], "D023N");
}

TEST_F(ChannelEntry, BusyLockoutOnTonesNeedsADecodeTone)
{
    ChannelCells row = { "1", "439.12500", "", "67.0", "", "High", "Wide", "Yes", "QT/DQT" };
    EXPECT_EQ(
        ShortListItems(kColBcl, row), (std::vector<std::string> { "Off", "Carrier", "QT/DQT" }));
    ChooseListItem(row, kColDecode, "D023N");
    EXPECT_EQ(row[kColBcl], "QT/DQT");
    ChooseListItem(row, kColEncode, "None");
    EXPECT_EQ(row[kColBcl], "QT/DQT");

    ChooseListItem(row, kColDecode, "None");
    EXPECT_EQ(row[kColDecode], "None");
    EXPECT_EQ(row[kColBcl], "Off");
    EXPECT_EQ(ShortListItems(kColBcl, row), (std::vector<std::string> { "Off", "Carrier" }));

    ChooseListItem(row, kColBcl, "Carrier");
    ChooseListItem(row, kColDecode, "None"); // a second commit changes nothing more
    EXPECT_EQ(row[kColBcl], "Carrier");
}

TEST_F(ChannelEntry, ShortListsInDisplayOrder)
{
    const ChannelCells row;
    EXPECT_EQ(ShortListItems(kColTxPower, row), (std::vector<std::string> { "High", "Low" }));
    EXPECT_EQ(ShortListItems(kColWideNarrow, row), (std::vector<std::string> { "Wide", "Narrow" }));
    EXPECT_EQ(ShortListItems(kColScanAdd, row), (std::vector<std::string> { "No", "Yes" }));
    EXPECT_TRUE(ShortListItems(kColDecode, row).empty());
}

} // namespace
