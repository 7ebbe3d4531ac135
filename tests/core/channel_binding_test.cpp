#include "core/app_state.h"
#include "core/channel_binding.h"

#include <gtest/gtest.h>

namespace {

class ChannelBinding : public testing::Test {
protected:
    void SetUp() override
    {
        gbytLanguage = kEnglish;
        InitBand();
        FillDefaultContent(image);
    }

    void Program(int channel, std::array<std::uint8_t, 16> record)
    {
        std::copy(record.begin(), record.end(), image.begin() + RecordAddress(channel));
    }

    E2prom image;
};

TEST_F(ChannelBinding, ProgrammedChannelShowsEveryColumn)
{
    Program(1,
        { 0x00, 0x25, 0x91, 0x43, 0x00, 0x00, 0x55, 0x44, 0x9E, 0x02, 0xEC, 0xA9, 0x08, 0x20, 0x00,
            0x00 });
    const ChannelCells cells = ReadChannelCells(image, 1);
    const ChannelCells expected
        = { "1", "439.12500", "445.50000", "67.0", "D754I", "High", "Narrow", "No", "Carrier" };
    EXPECT_EQ(cells, expected);
    EXPECT_EQ(ReadChannelCells(image, 9)[kColRxFreq], "");
}

TEST_F(ChannelBinding, ReceiveOnlyChannelRoundTrips)
{
    Program(2,
        { 0x00, 0x25, 0x91, 0x43, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x13, 0x28, 0x10, 0x30, 0x12,
            0x34 });
    const ChannelCells cells = ReadChannelCells(image, 2);
    EXPECT_EQ(cells[kColTxFreq], "");
    EXPECT_EQ(cells[kColEncode], "");
    EXPECT_EQ(cells[kColDecode], "None");
    EXPECT_EQ(cells[kColBcl], "QT/DQT");
    E2prom stored = image;
    StoreChannelCells(stored, 2, cells);
    for (int byte : { 4, 5, 6, 7, 10, 11 })
        EXPECT_EQ(stored[RecordAddress(2, byte)], 0xFF) << byte;
    EXPECT_EQ(stored[RecordAddress(2, 14)], 0x12); // bytes 14-15 are kept
    EXPECT_EQ(stored[RecordAddress(2, 15)], 0x34);
}

TEST_F(ChannelBinding, FlagBitsOfAStoredRow)
{
    // BCL bits 11 show as Off and are stored back as 00; the other bits stay.
    Program(3,
        { 0x00, 0x25, 0x91, 0x43, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
            0xFF });
    ChannelCells cells = ReadChannelCells(image, 3);
    EXPECT_EQ(cells[kColBcl], "Off");
    cells[kColTxPower] = "High";
    cells[kColWideNarrow] = "Narrow";
    StoreChannelCells(image, 3, cells);
    EXPECT_EQ(image[RecordAddress(3, 12)], 0xE7);
    EXPECT_EQ(image[RecordAddress(3, 13)], 0xEF);
}

TEST_F(ChannelBinding, EmptyRowErasesTheRecord)
{
    Program(4,
        { 0x00, 0x25, 0x91, 0x43, 0x00, 0x25, 0x91, 0x43, 0x9E, 0x02, 0x9E, 0x02, 0x00, 0x30, 0x00,
            0x00 });
    StoreChannelCells(image, 4, ChannelCells {});
    for (int byte = 0; byte < 16; ++byte)
        EXPECT_EQ(image[RecordAddress(4, byte)], 0xFF);
}

TEST_F(ChannelBinding, ScanAddBitsBelongToTheirChannels)
{
    const std::uint8_t before170 = image[0x170];
    image[0x171] = 0x00;
    SetScanAdd(image, 9, false);
    EXPECT_EQ(image[0x171], 0x01);
    EXPECT_EQ(image[0x170], before170);
    EXPECT_FALSE(GetScanAdd(image, 9));
    EXPECT_TRUE(GetScanAdd(image, 10));
    SetScanAdd(image, 1, true);
    EXPECT_EQ(image[0x170], 0xFE);
    EXPECT_EQ(ReadChannelCells(image, 1)[kColScanAdd], "");
}

TEST_F(ChannelBinding, CellTextsFollowTheLanguage)
{
    gbytLanguage = kChinese;
    Program(5,
        { 0x00, 0x25, 0x91, 0x43, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x10, 0xFF,
            0xFF });
    const ChannelCells cells = ReadChannelCells(image, 5);
    EXPECT_EQ(cells[kColDecode], "无");
    EXPECT_EQ(cells[kColTxPower], "低");
    EXPECT_EQ(cells[kColWideNarrow], "宽带");
    E2prom stored = image;
    StoreChannelCells(stored, 5, cells);
    EXPECT_EQ(stored, image);
}

} // namespace
