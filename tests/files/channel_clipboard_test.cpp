#include "files/channel_clipboard.h"

#include "csv_rows.h"

#include <gtest/gtest.h>

namespace {

TEST(ChannelClipboard, OwnRowsComeBackByteForByte)
{
    RawChannel odd;
    for (std::size_t index = 0; index < kRecordLength; ++index)
        odd.bytes[index] = static_cast<std::uint8_t>(index * 17);
    odd.scanAdd = ScanAdd::kNo;
    RawChannel erased;
    erased.bytes.fill(kErasedByte);
    const std::vector<RawChannel> records { odd, erased };
    EXPECT_EQ(ReadChannelRecords(WriteChannelRecords(records)), records);

    const std::string good = WriteChannelRecords({ odd });
    const std::string notRecords[] = {
        "",
        "ZQ-614 channels 1\n", // no rows
        good.substr(0, good.size() - 1), // line end missing
        "ZQ-614 channels 2" + good.substr(good.find('\n')), // a later format
        good.substr(0, good.size() - 2) + "X\n", // scan flag
        good.substr(0, 20) + "G" + good.substr(21), // a digit that is no hex digit
        good.substr(0, good.size() - 4) + " S\n", // a byte short
    };
    for (const std::string& text : notRecords)
        EXPECT_FALSE(ReadChannelRecords(text)) << text;

    // Pasted on channel 15, the third row has no channel left; it is named
    // by its place among the copied rows.
    const PlacedRecords placed = PlaceChannelRecords({ odd, erased, odd }, 15);
    EXPECT_EQ(
        placed.records, (std::vector<std::pair<int, RawChannel>> { { 15, odd }, { 16, erased } }));
    EXPECT_EQ(
        placed.problems, (std::vector<CsvProblem> { { 3, CsvProblemCode::kNoChannelLeft, {} } }));
}

// A copy carries the programmed channels among those selected, in both
// forms; the CSV text pastes back as the same channels, without their busy
// lockout, which CHIRP has no column for.
TEST(ChannelClipboard, CopiedRowsPasteBack)
{
    const Channel third = ChannelFromTexts(
        { "439.12500", "444.12500", "67.0", "D023N", "Low", "Narrow", "No", "Carrier" });
    const Channel seventh
        = ChannelFromTexts({ "453.15000", "", "D411I", "", "High", "Wide", "Yes", "Off" });
    MemoryImage image = DefaultImage();
    WriteChannel(image, 3, third);
    WriteChannel(image, 7, seventh);
    image[RecordStart(3) + 15] = 0x42;

    const CopiedRows copied = CopyChannelRows(image, { 3, 5, 7 });
    EXPECT_EQ(copied.channels, (std::vector<int> { 3, 7 }));
    EXPECT_EQ(ReadChannelRecords(copied.records),
        (std::vector<RawChannel> { ReadRawChannel(image, 3), ReadRawChannel(image, 7) }));

    CsvRead read = ReadPastedChannels(copied.text);
    EXPECT_TRUE(read.problems.empty());
    PlacePastedChannels(read, 15);
    ASSERT_EQ(read.channels.size(), 2u);
    Channel expected = third;
    expected.busyLockout = BusyLockout::kOff;
    EXPECT_EQ(read.channels[0].channel, expected);
    EXPECT_EQ(read.channels[0].location, 15);
    EXPECT_EQ(read.channels[1].channel, seventh);
    EXPECT_EQ(read.channels[1].location, 16);
}

// Rows from a spreadsheet without their header line are in CHIRP's column
// order; every problem names the line of the pasted text, and a row with no
// channel left after 16 is one of them.
TEST(ChannelClipboard, RowsWithoutHeaderAreReportedByTheirLines)
{
    const std::string pasted = "1,,446.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM\n"
                               "2,,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM\n"
                               "40,,446.100000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM\n";
    CsvRead read = ReadPastedChannels(pasted);
    PlacePastedChannels(read, 16);
    ASSERT_EQ(read.channels.size(), 1u);
    EXPECT_EQ(read.channels[0].location, 16);
    EXPECT_EQ(read.channels[0].channel.rx, Frequency { 44600000 });
    const std::vector<CsvProblem> problems = {
        { 2, CsvProblemCode::kFrequencyOutside, { "146.520000", "400-470 MHz" } },
        { 3, CsvProblemCode::kNoChannelLeft, {} },
    };
    EXPECT_EQ(read.problems, problems);
    EXPECT_EQ(CsvProblemText(read.problems[1], Language::kEnglish),
        "no channel is left for this row after channel 16");
}

} // namespace
