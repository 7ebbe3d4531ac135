#include "core/app_state.h"
#include "core/channel_binding.h"
#include "core/channel_operations.h"
#include "core/settings_binding.h"

#include <gtest/gtest.h>

namespace {

class ChannelOperations : public testing::Test {
protected:
    void SetUp() override
    {
        gbytLanguage = kEnglish;
        InitBand();
        FillDefaultContent(m_image);
        const ChannelCells rows[] = {
            { "1", "439.12500", "444.12500", "67.0", "67.0", "High", "Wide", "Yes", "QT/DQT" },
            { "2", "440.00000", "", "None", "", "Low", "Narrow", "No", "Carrier" },
            { "4", "450.00000", "450.00000", "None", "D023N", "High", "Wide", "Yes", "Off" },
        };
        for (const ChannelCells& row : rows)
            StoreChannelCells(m_image, std::stoi(row[kColChannel]), row);
        m_image[RecordAddress(1, 14)] = 0x12; // bytes the grid does not show
        m_image[RecordAddress(2, 15)] = 0x34;
    }

    E2prom m_image {};
};

TEST_F(ChannelOperations, SwappingExchangesWholeRecordsAndThePriorityFollows)
{
    const struct {
        int priority;
        int afterSwap;
    } cases[] = { { 1, 2 }, { 2, 1 }, { 4, 4 } };
    for (const auto& c : cases) {
        E2prom before = m_image;
        StorePriorityChannel(before, c.priority);
        E2prom image = before;
        const ChannelRecord first = TakeChannelRecord(image, 1);
        const ChannelRecord second = TakeChannelRecord(image, 2);
        SwapChannels(image, 1, 2);
        EXPECT_EQ(TakeChannelRecord(image, 1), second);
        EXPECT_EQ(TakeChannelRecord(image, 2), first);
        EXPECT_FALSE(TakeChannelRecord(image, 1).scanned);
        EXPECT_EQ(image[kPriorityChannelAddr], c.afterSwap) << c.priority;
        SwapChannels(image, 2, 1);
        EXPECT_EQ(image, before) << "swapping back restores every byte";
    }
}

TEST_F(ChannelOperations, SettingAColumnSkipsWhatAChannelDoesNotOffer)
{
    const std::vector<int> selected { 1, 2, 3, 4 }; // 3 is empty
    E2prom image = m_image;
    EXPECT_EQ(SetChannelsColumn(image, selected, kColBcl, "QT/DQT"), (std::vector<int> { 2, 4 }));
    EXPECT_EQ(ReadChannelCells(image, 1)[kColBcl], "QT/DQT");
    EXPECT_EQ(ReadChannelCells(image, 2)[kColBcl], "Carrier");

    EXPECT_EQ(SetChannelsColumn(image, selected, kColEncode, "D754I"), (std::vector<int> { 2 }));
    EXPECT_EQ(ReadChannelCells(image, 1)[kColEncode], "D754I");
    EXPECT_EQ(ReadChannelCells(image, 2)[kColEncode], "");

    EXPECT_TRUE(SetChannelsColumn(image, selected, kColTxPower, "Low").empty());
    for (int channel : { 1, 2, 4 })
        EXPECT_EQ(ReadChannelCells(image, channel)[kColTxPower], "Low");
    EXPECT_TRUE(ReadChannelCells(image, 3)[kColRxFreq].empty()) << "an empty channel stays empty";
    EXPECT_EQ(image[RecordAddress(1, 14)], 0x12);

    // No decode tone left: the lockout on it goes, as choosing in the list does.
    EXPECT_TRUE(SetChannelsColumn(image, { 1 }, kColDecode, "None").empty());
    EXPECT_EQ(ReadChannelCells(image, 1)[kColBcl], "Off");
}

TEST_F(ChannelOperations, ClearingErasesTheRecords)
{
    ClearChannels(m_image, { 1, 4 });
    for (int channel : { 1, 4 })
        EXPECT_TRUE(ReadChannelCells(m_image, channel)[kColRxFreq].empty());
    EXPECT_EQ(ReadChannelCells(m_image, 2)[kColRxFreq], "440.00000");
}

} // namespace
