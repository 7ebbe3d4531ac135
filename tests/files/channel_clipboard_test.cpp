#include "core/app_state.h"
#include "files/channel_clipboard.h"

#include <gtest/gtest.h>

namespace {

class ChannelClipboard : public testing::Test {
protected:
    void SetUp() override
    {
        gbytLanguage = kEnglish;
        InitBand();
    }
};

std::vector<std::string> Problems(const CsvRead& read)
{
    std::vector<std::string> lines;
    for (const CsvProblem& problem : read.problems)
        lines.push_back(std::to_string(problem.line) + ": " + problem.reason);
    return lines;
}

TEST_F(ChannelClipboard, OwnRowsComeBackByteForByte)
{
    ChannelRecord odd;
    for (std::size_t index = 0; index < kRecordSize; ++index)
        odd.bytes[index] = static_cast<std::uint8_t>(index * 17);
    odd.scanned = false;
    ChannelRecord erased;
    erased.bytes.fill(kErased);
    const std::vector<ChannelRecord> records { odd, erased };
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
}

TEST_F(ChannelClipboard, CopiedTextPastesBack)
{
    const std::vector<ChannelCells> rows {
        { "3", "439.12500", "444.12500", "67.0", "D023N", "Low", "Narrow", "No", "" },
        { "7", "453.15000", "", "D411I", "", "High", "Wide", "Yes", "" },
    };
    CsvRead read = ReadPastedChannels(WriteChirpCsv(rows, kCsvTab));
    EXPECT_TRUE(read.problems.empty());
    PlacePastedChannels(read, 15);
    ASSERT_EQ(read.channels.size(), 2u);
    for (std::size_t index = 0; index < rows.size(); ++index) {
        ChannelCells expected = rows[index];
        expected[kColChannel] = std::to_string(15 + index);
        EXPECT_EQ(read.channels[index].cells, expected);
        EXPECT_EQ(read.channels[index].location, 15 + static_cast<int>(index));
    }
}

// Rows from a spreadsheet without their header line are in CHIRP's column
// order; every problem names the line of the pasted text, and a row with no
// channel left after 16 is one of them.
TEST_F(ChannelClipboard, RowsWithoutHeaderAreReportedByTheirLines)
{
    const std::string pasted = "1,,446.000000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM\n"
                               "2,,146.520000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM\n"
                               "40,,446.100000,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM\n";
    CsvRead read = ReadPastedChannels(pasted);
    PlacePastedChannels(read, 16);
    ASSERT_EQ(read.channels.size(), 1u);
    EXPECT_EQ(read.channels[0].location, 16);
    EXPECT_EQ(read.channels[0].cells[kColRxFreq], "446.00000");
    const std::vector<std::string> problems = Problems(read);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_EQ(problems[0].substr(0, 17), "2: Frequency 146.");
    EXPECT_EQ(problems[1], "3: no channel is left for this row after channel 16");
}

} // namespace
