/*
 * Checks how ReadChirpCsv turns CHIRP CSV text into accepted channels and problems, comparing
 * whole CsvProblem values (line, code, details) and each channel's English grid texts. A problem
 * either rejects its row or, when Rejects() is false, is a note that keeps the row with an
 * adjusted value. Other cases cover header and quoting problems, columns found by name with
 * defaults for absent ones, English and Chinese wording, and pasted tab-separated rows read
 * without a location, which ImportCsvChannels then leaves out of the image.
 */
#include "files/chirp_reader.h"

#include "csv_rows.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

using Code = CsvProblemCode;

// Every frequency problem quotes this as its last detail.
const std::string kBand = "400-470 MHz";
// Header problems quote this as the expected start of a CHIRP header.
const std::string kHeaderStart = "Location,Name,Frequency,...";

// Binary mode passes the fixture's bytes to the reader untranslated, line endings included.
std::string ReadFixture()
{
    std::ifstream in(ZQ614_CSV_FIXTURE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// One ChannelRowTexts per accepted channel, in read order, so a whole file compares against one
// table.
std::vector<ChannelRowTexts> Texts(const CsvRead& read)
{
    std::vector<ChannelRowTexts> texts;
    for (const CsvChannel& row : read.channels)
        texts.push_back(EnglishTexts(row.channel));
    return texts;
}

std::vector<std::string> English(const std::vector<CsvProblem>& problems)
{
    std::vector<std::string> texts;
    for (const CsvProblem& problem : problems)
        texts.push_back(CsvProblemText(problem, Language::kEnglish));
    return texts;
}

TEST(ChirpReader, ReadsAFileAsChirpWritesIt)
{
    const CsvRead read = ReadChirpCsv(ReadFixture());
    const std::vector<CsvProblem> problems = {
        { 10, Code::kFrequencyOutside, { "146.520000", kBand } },
        { 11, Code::kModeUnknown, { "DV" } },
        { 12, Code::kOffRaster, { "440.012300", "440.01250" } },
        { 13, Code::kDcsNotListed, { "DtcsCode", "021" } },
        { 14, Code::kLocationOutside, { "17", "16" } },
    };
    EXPECT_EQ(read.problems, problems);
    EXPECT_TRUE(read.HasRejected());
    // That note read 440.012300 as 440.01250, a multiple of 6.25 kHz 0.2 kHz away.
    EXPECT_FALSE(read.problems[2].Rejects());
    const std::vector<ChannelRowTexts> expected = {
        { "446.00000", "446.00000", "None", "None", "High", "Wide", "Yes", "Off" },
        { "442.32500", "447.32500", "None", "100.0", "High", "Wide", "Yes", "Off" },
        { "444.92500", "449.92500", "136.5", "136.5", "Low", "Narrow", "No", "Off" },
        { "446.00625", "446.00625", "D023I", "D023N", "Low", "Narrow", "Yes", "Off" },
        { "449.50000", "444.50000", "127.3", "D754N", "High", "Wide", "Yes", "Off" },
        { "462.55000", "467.55000", "67.0", "67.0", "Low", "Wide", "Yes", "Off" },
        { "453.15000", "", "D411N", "", "High", "Narrow", "No", "Off" },
        { "451.00000", "451.00000", "D311N", "D115I", "High", "Wide", "Yes", "Off" },
        { "440.01250", "440.01250", "None", "None", "High", "Wide", "Yes", "Off" },
    };
    EXPECT_EQ(Texts(read), expected);
    const int locations[] = { 1, 2, 3, 4, 5, 6, 7, 8, 11 };
    // ASSERT first, so the index loop cannot run past the expected list.
    ASSERT_EQ(read.channels.size(), std::size(locations));
    for (std::size_t i = 0; i < read.channels.size(); ++i)
        EXPECT_EQ(read.channels[i].location, locations[i]);
    // line is the file line the row came from, numbered like problem lines.
    EXPECT_EQ(read.channels[2].line, 4);
}

// The words a user reads: the command line in English, the window in either
// language.
TEST(ChirpReader, ProblemsAreWordedInTheLanguageAsked)
{
    const CsvRead read = ReadChirpCsv(ReadFixture());
    const std::vector<std::string> english = {
        "Frequency 146.520000 MHz is outside 400-470 MHz",
        "Mode DV is not available on this radio (FM or NFM)",
        "Frequency 440.012300 MHz is off the 5 kHz and 6.25 kHz channel raster; read as "
        "440.01250 MHz",
        "DtcsCode '021' is not a DCS code of this radio's tone list",
        "Location 17 is outside 1-16 (the radio has 16 channels)",
    };
    EXPECT_EQ(English(read.problems), english);
    // Only the mode problem is checked in Chinese; its detail DV appears unchanged in the
    // translated sentence.
    EXPECT_EQ(CsvProblemText(read.problems[1], Language::kChinese),
        "本机不支持 Mode DV（只支持 FM 或 NFM）");
}

TEST(ChirpReader, ReportsEachRowItCannotRepresent)
{
    // Location, Frequency, Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode,
    // DtcsPolarity, RxDtcsCode, CrossMode, Mode, Skip, Power
    const struct {
        const char* row;
        Code code;
        // Details keep the text as written: 123456789012 is too large for an int yet is reported
        // as outside, not as not a number.
        std::vector<std::string> details;
        const char* wording; // a part of its English text
    } cases[] = {
        { "0,446,,,,,,,,,,FM,,", Code::kLocationOutside, { "0", "16" }, "outside 1-16" },
        { "123456789012,446,,,,,,,,,,FM,,", Code::kLocationOutside, { "123456789012", "16" },
            "Location 123456789012 is" },
        { "x1,446,,,,,,,,,,FM,,", Code::kLocationNotNumber, { "x1" },
            "Location 'x1' is not a channel number" },
        { ",446,,,,,,,,,,FM,,", Code::kLocationEmpty, {}, "Location is empty" },
        { "1,,,,,,,,,,,FM,,", Code::kFrequencyEmpty, {}, "Frequency is empty" },
        { "1,446;5,,,,,,,,,,FM,,", Code::kFrequencyNotNumber, { "446;5" },
            "Frequency '446;5' is not a number" },
        { "1,399.999999,,,,,,,,,,FM,,", Code::kFrequencyOutside, { "399.999999", kBand },
            "Frequency 399.999999 MHz is outside 400-470 MHz" },
        { "1,470.000001,,,,,,,,,,FM,,", Code::kFrequencyOutside, { "470.000001", kBand },
            "outside" },
        { "1,1e400,,,,,,,,,,FM,,", Code::kFrequencyNotNumber, { "1e400" }, "not a number" },
        { "1,446,x,,,,,,,,,FM,,", Code::kDuplexUnknown, { "x" },
            "Duplex 'x' is not blank, +, -, split or off" },
        { "1,446,split,,,,,,,,,FM,,", Code::kSplitNeedsOffset, {},
            "Duplex split needs the transmit frequency in Offset" },
        { "1,446,split,146.52,,,,,,,,FM,,", Code::kSplitOutside, { "146.52", kBand },
            "Offset 146.52 (the transmit frequency of Duplex split) is outside 400-470 MHz" },
        { "1,468,+,5,,,,,,,,FM,,", Code::kDuplexOutside, { "+", "5", kBand },
            "Duplex + with Offset 5 puts the transmit frequency outside 400-470 MHz" },
        { "1,446,-,5m,,,,,,,,FM,,", Code::kOffsetNotNumber, { "5m" },
            "Offset '5m' is not a number" },
        { "1,446,,,TSQL-R,,88.5,,,,,FM,,", Code::kReverseTone, { "TSQL-R" },
            "Tone TSQL-R (reverse tone squelch) is not available" },
        { "1,446,,,DTCS-R,,,023,,,,FM,,", Code::kReverseTone, { "DTCS-R" }, "Tone DTCS-R" },
        { "1,446,,,Tone2,,,,,,,FM,,", Code::kToneUnknown, { "Tone2" },
            "Tone 'Tone2' is not blank, Tone, TSQL, DTCS or Cross" },
        { "1,446,,,Tone,88.4,,,,,,FM,,", Code::kCtcssNotListed, { "rToneFreq", "88.4" },
            "rToneFreq '88.4' is not a CTCSS tone of this radio's tone list" },
        { "1,446,,,Tone,88.55,,,,,,FM,,", Code::kCtcssNotListed, { "rToneFreq", "88.55" },
            "not a CTCSS tone" },
        { "1,446,,,TSQL,88.5,,,,,,FM,,", Code::kToneValueEmpty, { "cToneFreq", "TSQL" },
            "cToneFreq is empty; Tone TSQL needs its value there" },
        { "1,446,,,DTCS,,,018,,,,FM,,", Code::kDcsNotListed, { "DtcsCode", "018" },
            "DtcsCode '018' is not a DCS code" },
        { "1,446,,,DTCS,,,0023,,,,FM,,", Code::kDcsNotListed, { "DtcsCode", "0023" },
            "not a DCS code" },
        { "1,446,,,DTCS,,,023,NX,,,FM,,", Code::kPolarityUnknown, { "NX" },
            "DtcsPolarity 'NX' is not NN, NR, RN or RR" },
        { "1,446,,,Cross,67.0,,023,NN,999,Tone->DTCS,FM,,", Code::kDcsNotListed,
            { "RxDtcsCode", "999" }, "RxDtcsCode '999'" },
        { "1,446,,,Cross,,,,,,Tone=>Tone,FM,,", Code::kCrossModeUnknown, { "Tone=>Tone" },
            "CrossMode 'Tone=>Tone' is not one of" },
        { "1,446,,,Cross,,,,,,DCS->,FM,,", Code::kCrossModeUnknown, { "DCS->" }, "'DCS->'" },
        { "1,446,,,,,,,,,,AM,,", Code::kModeUnknown, { "AM" },
            "Mode AM is not available on this radio (FM or NFM)" },
        { "1,446,,,,,,,,,,FM,X,", Code::kSkipUnknown, { "X" }, "Skip 'X' is not blank, S or P" },
        { "1,446,,,,,,,,,,FM,,lots", Code::kPowerUnknown, { "lots" },
            "Power 'lots' is not a wattage such as 5.0W" },
        { "1,446,,,,,,,,,,FM,,-1W", Code::kPowerUnknown, { "-1W" }, "Power '-1W'" },
    };
    // There is no Name column; the reader finds columns by name, not by position.
    const std::string header = "Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                               "DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,Skip,Power\n";
    // 399.999999 and 470.000001 fall just outside the band, whose edges 400 and 470 are accepted
    // in a later test. 1e400, beyond a double's range, counts as not a number. 468 with + and
    // Offset 5 gives 473 MHz. 88.4, 88.55 and 0023 are rejected, though 88.5 and 023 are tone list
    // values.
    for (const auto& c : cases) {
        const CsvRead read = ReadChirpCsv(header + c.row + "\n");
        EXPECT_TRUE(read.channels.empty()) << c.row;
        ASSERT_EQ(read.problems.size(), 1u) << c.row;
        EXPECT_EQ(read.problems[0], (CsvProblem { 2, c.code, c.details })) << c.row;
        EXPECT_TRUE(read.problems[0].Rejects()) << c.row;
        const std::string text = CsvProblemText(read.problems[0], Language::kEnglish);
        // Only part of the English is checked, so the words around it may change.
        EXPECT_NE(text.find(c.wording), std::string::npos) << c.row << " gave: " << text;
    }
}

TEST(ChirpReader, FileLevelProblemsNameTheirLine)
{
    const struct {
        const char* text;
        std::vector<CsvProblem> problems;
        // This stays false when the header is usable and only later rows fail.
        bool headerMissing;
    } cases[] = {
        { "", { { 1, Code::kNoHeader, { kHeaderStart } } }, true },
        { "# only a comment\r\nName,Frequency\r\n1,446\r\n",
            { { 2, Code::kHeaderLacks, { "Location", kHeaderStart } } }, true },
        { "Location,Freq\n1,446\n", { { 1, Code::kHeaderLacks, { "Frequency", kHeaderStart } } },
            true },
        { "Location,Frequency\n1,446\n1,447\n\"2,448\n",
            { { 3, Code::kLocationRepeated, { "1", "2" } }, { 4, Code::kQuoteOpen, {} } }, false },
    };
    for (const auto& c : cases) {
        const CsvRead read = ReadChirpCsv(c.text);
        EXPECT_EQ(read.problems, c.problems) << c.text;
        EXPECT_EQ(read.headerMissing, c.headerMissing) << c.text;
    }
    EXPECT_EQ(English(ReadChirpCsv("Location,Freq\n").problems),
        std::vector<std::string> { "the header line has no Frequency column; CHIRP CSV text "
                                   "starts with the header line Location,Name,Frequency,..." });
}

TEST(ChirpReader, ColumnsAreFoundByNameAndMissingOnesTakeNewChannelValues)
{
    // A byte-order mark, comments, blank rows, columns in another order with
    // unknown ones between, short rows, and only one tone frequency column
    // (TSQL reads it).
    const std::string text = "\xEF\xBB\xBF# exported by a spreadsheet\n"
                             " power ,Tone,Extra,FREQUENCY,rToneFreq,location\n"
                             ",,,,,\n"
                             "0.5W,TSQL,?,400,88.5,16\n"
                             "# between rows\n"
                             "2.5,,,470.000000,,9\n"
                             "2.6 W,,,435.5,,10\n"
                             ",,,445.0\n";
    const CsvRead read = ReadChirpCsv(text);
    EXPECT_EQ(read.problems, (std::vector<CsvProblem> { { 8, Code::kLocationEmpty, {} } }));
    // Header names match despite spaces and case. 0.5W and 2.5 read Low while 2.6 W reads High, so
    // the unit is optional. Absent columns give Wide, scanned and lockout Off, and TSQL takes its
    // one rToneFreq for both tones.
    const std::vector<ChannelRowTexts> expected = {
        { "400.00000", "400.00000", "88.5", "88.5", "Low", "Wide", "Yes", "Off" },
        { "470.00000", "470.00000", "None", "None", "Low", "Wide", "Yes", "Off" },
        { "435.50000", "435.50000", "None", "None", "High", "Wide", "Yes", "Off" },
    };
    EXPECT_EQ(Texts(read), expected);

    // The transmit tone of Tone and DTCS, from the only column of its pair.
    const CsvRead onlyReceiveColumns = ReadChirpCsv("Location,Frequency,Tone,cToneFreq,RxDtcsCode\n"
                                                    "1,446,Tone,67.0,\n"
                                                    "2,446,DTCS,,754\n");
    ASSERT_EQ(onlyReceiveColumns.channels.size(), 2u);
    EXPECT_EQ(onlyReceiveColumns.channels[0].channel.encode, Tone::Ctcss(670));
    // 0754 is a C++ octal literal, the same digits the file holds.
    EXPECT_EQ(onlyReceiveColumns.channels[1].channel.encode, Tone::Dcs(0754, false));
    EXPECT_EQ(onlyReceiveColumns.channels[1].channel.decode, Tone::Dcs(0754, false));
}

TEST(ChirpReader, NotesTellWhatWasAdjustedAndKeepTheRow)
{
    const CsvRead read = ReadChirpCsv("Location,Frequency,Duplex,Offset,Skip\n"
                                      "1,439.1234,+,5.0,P\n");
    EXPECT_FALSE(read.HasRejected());
    ASSERT_EQ(read.channels.size(), 1u);
    // Receive 439.1234 and transmit 439.1234 + 5 = 444.1234 are each moved to the raster, giving
    // 439.12500 and 444.12500. Skip P reads as scanned.
    EXPECT_EQ(EnglishTexts(read.channels[0].channel),
        (ChannelRowTexts {
            "439.12500", "444.12500", "None", "None", "High", "Wide", "Yes", "Off" }));
    const std::vector<std::string> notes = {
        "Frequency 439.123400 MHz is off the 5 kHz and 6.25 kHz channel raster; read as "
        "439.12500 MHz",
        "Transmit frequency 444.123400 MHz is off the 5 kHz and 6.25 kHz channel raster; read "
        "as 444.12500 MHz",
        "Skip P (priority scan) has no per-channel setting on this radio; read as scanned",
    };
    EXPECT_EQ(English(read.problems), notes);
    for (const CsvProblem& note : read.problems) {
        EXPECT_EQ(note.line, 2);
        EXPECT_FALSE(note.Rejects());
    }
}

TEST(ChirpReader, PastedRowsNeedNoLocation)
{
    const std::string text = "Frequency\tTone\trToneFreq\n446.1\tTone\t67.0\n";
    // kIgnored needs no Location column, and each channel gets location 0.
    const CsvRead pasted = ReadChirpCsv(text, kCsvTab, CsvLocation::kIgnored);
    ASSERT_EQ(pasted.channels.size(), 1u);
    EXPECT_EQ(pasted.channels[0].location, 0);
    EXPECT_EQ(pasted.channels[0].channel.encode, Tone::Ctcss(670));
    EXPECT_FALSE(pasted.HasRejected());
    MemoryImage image = DefaultImage();
    ImportCsvChannels(image, pasted.channels); // nowhere to put it
    // A channel at location 0 is written nowhere, so the image stays equal to the default.
    EXPECT_EQ(image, DefaultImage());
    // With the default location handling, the same text is rejected.
    EXPECT_TRUE(ReadChirpCsv(text, kCsvTab).HasRejected());
}

} // namespace
