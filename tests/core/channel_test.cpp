#include "core/channel.h"
#include "core/channel_texts.h"

#include <gtest/gtest.h>

namespace {

using Record = std::array<std::uint8_t, 16>;

class ChannelRecordTest : public testing::Test {
protected:
    void Program(int channel, const Record& record)
    {
        std::copy(record.begin(), record.end(), m_image.begin() + RecordStart(channel));
    }
    Record RecordOf(int channel) const
    {
        Record record;
        std::copy_n(m_image.begin() + RecordStart(channel), 16, record.begin());
        return record;
    }
    Channel Read(int channel) const { return ReadChannel(m_image, channel, kZq614.band); }

    MemoryImage m_image = DefaultImage();
};

TEST_F(ChannelRecordTest, ReadsWhatTheGridShows)
{
    Program(1,
        { 0x00, 0x25, 0x91, 0x43, 0x00, 0x00, 0x55, 0x44, 0x9E, 0x02, 0xEC, 0xA9, 0x08, 0x20, 0x00,
            0x00 });
    m_image[0x170] = 0x01; // channel 1 not scanned
    const Channel channel = Read(1);
    EXPECT_EQ(ChannelTexts(channel, Language::kEnglish),
        (ChannelRowTexts {
            "439.12500", "445.50000", "67.0", "D754I", "High", "Narrow", "No", "Carrier" }));
    EXPECT_EQ(ChannelTexts(channel, Language::kChinese),
        (ChannelRowTexts {
            "439.12500", "445.50000", "67.0", "D754I", "高", "窄带", "否", "载波" }));
    EXPECT_FALSE(Read(9).Programmed());
    EXPECT_EQ(ChannelTexts(Read(9), Language::kEnglish), ChannelRowTexts {});
}

TEST_F(ChannelRecordTest, ReceiveOnlyChannelKeepsTheBytesItDoesNotShow)
{
    Program(2,
        { 0x00, 0x25, 0x91, 0x43, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x13, 0x28, 0x10, 0x30, 0x12,
            0x34 });
    const Channel channel = Read(2);
    EXPECT_FALSE(channel.tx);
    EXPECT_EQ(channel.encode, Tone::None());
    EXPECT_EQ(channel.busyLockout, BusyLockout::kQtDqt);
    const ChannelRowTexts texts = ChannelTexts(channel, Language::kEnglish);
    EXPECT_EQ(texts[static_cast<std::size_t>(ChannelField::kTxFrequency)], "");
    EXPECT_EQ(texts[static_cast<std::size_t>(ChannelField::kEncode)], "");
    WriteChannel(m_image, 2, channel);
    EXPECT_EQ(RecordOf(2),
        (Record { 0x00, 0x25, 0x91, 0x43, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x10,
            0x30, 0x12, 0x34 }));
}

TEST_F(ChannelRecordTest, WritesFlagBitsAndKeepsTheOthers)
{
    // Lockout bits 11 read as Off and are written back as 00.
    Program(3,
        { 0x00, 0x25, 0x91, 0x43, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
            0xFF });
    Channel channel = Read(3);
    EXPECT_EQ(channel.busyLockout, BusyLockout::kOff);
    channel.bandwidth = Bandwidth::kNarrow;
    WriteChannel(m_image, 3, channel);
    EXPECT_EQ(m_image[RecordStart(3) + 12], 0xE7);
    EXPECT_EQ(m_image[RecordStart(3) + 13], 0xEF);
}

TEST_F(ChannelRecordTest, EmptyChannelErasesItsRecordButNotItsScanBit)
{
    Program(4,
        { 0x00, 0x25, 0x91, 0x43, 0x00, 0x25, 0x91, 0x43, 0x9E, 0x02, 0x9E, 0x02, 0x00, 0x30, 0x00,
            0x00 });
    const std::uint8_t scanBits = m_image[0x170];
    WriteChannel(m_image, 4, Channel {});
    Record erased;
    erased.fill(0xFF);
    EXPECT_EQ(RecordOf(4), erased);
    EXPECT_EQ(m_image[0x170], scanBits);
}

TEST_F(ChannelRecordTest, ScanAddBitsBelongToTheirChannels)
{
    m_image[0x171] = 0x00;
    const std::uint8_t first = m_image[0x170];
    WriteScanAdd(m_image, 9, ScanAdd::kNo);
    EXPECT_EQ(m_image[0x171], 0x01);
    EXPECT_EQ(m_image[0x170], first);
    EXPECT_EQ(ReadScanAdd(m_image, 9), ScanAdd::kNo);
    EXPECT_EQ(ReadScanAdd(m_image, 10), ScanAdd::kYes);
    WriteScanAdd(m_image, 1, ScanAdd::kYes);
    EXPECT_EQ(m_image[0x170], 0xFE);
}

TEST_F(ChannelRecordTest, NewChannelDefaults)
{
    WriteChannel(m_image, 5, NewChannel({ 44000000 }));
    EXPECT_EQ(ChannelTexts(Read(5), Language::kEnglish),
        (ChannelRowTexts {
            "440.00000", "440.00000", "None", "None", "High", "Wide", "Yes", "Off" }));
    EXPECT_EQ(ListProgrammedChannels(m_image), (std::vector<int> { 5 }));
}

TEST_F(ChannelRecordTest, RawChannelsCarryEveryByte)
{
    Program(6,
        { 0x00, 0x25, 0x91, 0x43, 0xFF, 0xFF, 0xFF, 0xFF, 0x01, 0x02, 0x03, 0x04, 0x05, 0x06, 0x07,
            0x08 });
    const RawChannel raw = ReadRawChannel(m_image, 6);
    EXPECT_EQ(raw.scanAdd, ScanAdd::kNo); // channels 1-8 start not scanned
    WriteRawChannel(m_image, 11, raw);
    EXPECT_EQ(RecordOf(11), RecordOf(6));
    EXPECT_EQ(ReadScanAdd(m_image, 11), ScanAdd::kNo);
    EXPECT_EQ(ReadScanAdd(m_image, 12), ScanAdd::kYes);
}

} // namespace
