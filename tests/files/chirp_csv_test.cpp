#include "core/app_state.h"
#include "core/text_table.h"
#include "files/chirp_csv.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

const char* const kHeader
    = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
      "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

// Grid rows (English) that cover every tone combination the radio has, both
// band edges, both rasters, receive-only channels, both powers, both
// bandwidths, both scan settings and every BCL value.
const ChannelCells kRealisticRows[] = {
    { "1", "446.00625", "446.00625", "None", "None", "Low", "Narrow", "Yes", "Off" },
    { "2", "442.32500", "447.32500", "None", "100.0", "High", "Wide", "Yes", "Carrier" },
    { "3", "444.92500", "449.92500", "136.5", "136.5", "High", "Wide", "No", "QT/DQT" },
    { "4", "451.00000", "451.00000", "D023N", "D023N", "Low", "Narrow", "Yes", "Off" },
    { "5", "451.10000", "451.10000", "D754I", "D754N", "High", "Wide", "Yes", "QT/DQT" },
    { "6", "449.50000", "444.50000", "127.3", "D754N", "High", "Wide", "Yes", "Off" },
    { "7", "453.15000", "", "D411I", "", "Low", "Narrow", "No", "QT/DQT" },
    { "8", "462.55000", "467.55000", "67.0", "71.9", "Low", "Wide", "Yes", "Carrier" },
    { "9", "400.00000", "470.00000", "D017N", "254.1", "High", "Narrow", "Yes", "QT/DQT" },
    { "10", "469.99375", "469.99375", "67.0", "None", "High", "Narrow", "No", "Off" },
    { "11", "430.00000", "430.00000", "None", "D065N", "High", "Wide", "Yes", "Carrier" },
    { "12", "455.00000", "", "None", "", "High", "Wide", "Yes", "Off" },
    { "13", "456.00000", "", "88.5", "", "Low", "Wide", "No", "Carrier" },
    { "15", "425.00000", "420.00000", "D023I", "D023I", "Low", "Wide", "No", "Off" },
};

std::string ReadFixture()
{
    std::ifstream in(ZQ614_CSV_FIXTURE, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class ChirpCsv : public testing::Test {
protected:
    void SetUp() override
    {
        gbytLanguage = kEnglish;
        InitBand();
        FillDefaultContent(m_default);
        m_realistic = m_default;
        for (const ChannelCells& row : kRealisticRows)
            StoreChannelCells(m_realistic, std::stoi(row[kColChannel]), row);
        // Bytes the grid does not show must survive an import into the same
        // image.
        m_realistic[RecordAddress(3, 14)] = 0x12;
        m_realistic[RecordAddress(3, 15)] = 0x34;
        m_realistic[RecordAddress(3, kFlags1Byte)] &= 0x7F;
        m_realistic[RecordAddress(8, kFlags2Byte)] &= 0xFE;
    }

    // The problems as "line: reason" texts, with "note " before the notes.
    static std::vector<std::string> Problems(const CsvRead& read)
    {
        std::vector<std::string> texts;
        for (const CsvProblem& problem : read.problems)
            texts.push_back(std::to_string(problem.line) + ": " + (problem.rejected ? "" : "note ")
                + problem.reason);
        return texts;
    }

    E2prom m_default;
    E2prom m_realistic;
};

TEST_F(ChirpCsv, ExportImportRoundTripKeepsEveryChannel)
{
    for (std::uint8_t language : { kEnglish, kChinese }) {
        gbytLanguage = language;
        for (char separator : { kCsvComma, kCsvTab }) {
            SCOPED_TRACE(std::string("language ") + std::to_string(language) + ", separator "
                + (separator == kCsvTab ? "tab" : "comma"));
            const CsvRead read = ReadChirpCsv(ExportChannelsCsv(m_realistic, separator), separator);
            EXPECT_EQ(Problems(read), std::vector<std::string> {});
            ASSERT_EQ(read.channels.size(), std::size(kRealisticRows));

            // Into the same image: byte for byte the same, BCL included.
            E2prom same = m_realistic;
            ImportCsvChannels(same, read.channels);
            EXPECT_EQ(same, m_realistic);

            // Into a new document: the same channels, BCL Off, nothing else
            // touched.
            E2prom fresh = m_default;
            ImportCsvChannels(fresh, read.channels);
            E2prom expectedImage = m_default;
            for (int channel = 1; channel <= kChannelCount; ++channel) {
                ChannelCells expected = ReadChannelCells(m_realistic, channel);
                if (!expected[kColRxFreq].empty())
                    expected[kColBcl] = GetText(1150);
                EXPECT_EQ(ReadChannelCells(fresh, channel), expected) << channel;
                StoreChannelCells(expectedImage, channel, expected);
            }
            EXPECT_EQ(fresh, expectedImage);
        }
    }
}

TEST_F(ChirpCsv, ExportWritesChirpsColumnsAndValues)
{
    const std::string text = ExportChannelsCsv(m_realistic);
    EXPECT_EQ(text.rfind(std::string(kHeader) + "\r\n", 0), 0u);
    const char* const lines[] = {
        "1,,446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,,1.0W,,,,,\r\n",
        "2,,442.325000,+,5.000000,Tone,100.0,100.0,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n",
        "3,,444.925000,+,5.000000,TSQL,136.5,136.5,023,NN,023,Tone->Tone,FM,5.00,S,5.0W,,,,,\r\n",
        "5,,451.100000,,0.000000,DTCS,88.5,88.5,754,NR,754,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n",
        "6,,449.500000,-,5.000000,Cross,127.3,127.3,754,NN,754,DTCS->Tone,FM,5.00,,5.0W,,,,,\r\n",
        "7,,453.150000,off,0.000000,Cross,88.5,88.5,411,NR,411,->DTCS,NFM,5.00,S,1.0W,,,,,\r\n",
        "8,,462.550000,+,5.000000,Cross,71.9,67.0,023,NN,023,Tone->Tone,FM,5.00,,1.0W,,,,,\r\n",
        "9,,400.000000,+,70.000000,Cross,254.1,254.1,017,NN,017,Tone->DTCS,NFM,5.00,,5.0W,,,,,\r\n",
        "12,,455.000000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n",
        "15,,425.000000,-,5.000000,DTCS,88.5,88.5,023,RR,023,Tone->Tone,FM,5.00,S,1.0W,,,,,\r\n",
    };
    for (const char* line : lines)
        EXPECT_NE(text.find(line), std::string::npos) << line << "in\n" << text;
    EXPECT_EQ(text.find("\r\n14,"), std::string::npos);
    EXPECT_EQ(ExportChannelsCsv(m_default), std::string(kHeader) + "\r\n");
}

TEST_F(ChirpCsv, ReadsAFileAsChirpWritesIt)
{
    const CsvRead read = ReadChirpCsv(ReadFixture());
    const std::vector<std::string> problems = {
        "10: Frequency 146.520000 MHz is outside 400-470 MHz",
        "11: Mode DV is not available on this radio (FM or NFM)",
        "12: note Frequency 440.012300 MHz is off the 5 kHz and 6.25 kHz channel raster; read as "
        "440.01250 MHz",
        "13: DtcsCode '021' is not a DCS code of this radio's tone list",
        "14: Location 17 is outside 1-16 (the radio has 16 channels)",
    };
    EXPECT_EQ(Problems(read), problems);
    EXPECT_TRUE(read.HasRejected());
    const ChannelCells expected[] = {
        { "1", "446.00000", "446.00000", "None", "None", "High", "Wide", "Yes", "" },
        { "2", "442.32500", "447.32500", "None", "100.0", "High", "Wide", "Yes", "" },
        { "3", "444.92500", "449.92500", "136.5", "136.5", "Low", "Narrow", "No", "" },
        { "4", "446.00625", "446.00625", "D023I", "D023N", "Low", "Narrow", "Yes", "" },
        { "5", "449.50000", "444.50000", "127.3", "D754N", "High", "Wide", "Yes", "" },
        { "6", "462.55000", "467.55000", "67.0", "67.0", "Low", "Wide", "Yes", "" },
        { "7", "453.15000", "", "D411N", "", "High", "Narrow", "No", "" },
        { "8", "451.00000", "451.00000", "D311N", "D115I", "High", "Wide", "Yes", "" },
        { "11", "440.01250", "440.01250", "None", "None", "High", "Wide", "Yes", "" },
    };
    ASSERT_EQ(read.channels.size(), std::size(expected));
    for (std::size_t i = 0; i < read.channels.size(); ++i) {
        EXPECT_EQ(read.channels[i].cells, expected[i]) << i;
        EXPECT_EQ(read.channels[i].location, std::stoi(expected[i][kColChannel]));
    }
    EXPECT_EQ(read.channels[2].line, 4);
}

TEST_F(ChirpCsv, ReportsEachRowItCannotRepresent)
{
    // Location, Frequency, Duplex, Offset, Tone, rToneFreq, cToneFreq, DtcsCode,
    // DtcsPolarity, RxDtcsCode, CrossMode, Mode, Skip, Power
    const struct {
        const char* row;
        const char* reason;
    } cases[] = {
        { "0,446,,,,,,,,,,FM,,", "Location 0 is outside 1-16" },
        { "123456789012,446,,,,,,,,,,FM,,", "Location 123456789012 is outside 1-16" },
        { "x1,446,,,,,,,,,,FM,,", "Location 'x1' is not a channel number" },
        { ",446,,,,,,,,,,FM,,", "Location is empty" },
        { "1,,,,,,,,,,,FM,,", "Frequency is empty" },
        { "1,446;5,,,,,,,,,,FM,,", "Frequency '446;5' is not a number" },
        { "1,399.999999,,,,,,,,,,FM,,", "Frequency 399.999999 MHz is outside 400-470 MHz" },
        { "1,470.000001,,,,,,,,,,FM,,", "outside 400-470 MHz" },
        { "1,1e400,,,,,,,,,,FM,,", "Frequency '1e400' is not a number" },
        { "1,446,x,,,,,,,,,FM,,", "Duplex 'x' is not blank, +, -, split or off" },
        { "1,446,split,,,,,,,,,FM,,", "Duplex split needs the transmit frequency in Offset" },
        { "1,446,split,146.52,,,,,,,,FM,,", "Offset 146.52 (the transmit frequency of Duplex" },
        { "1,468,+,5,,,,,,,,FM,,", "Duplex + with Offset 5 puts the transmit frequency outside" },
        { "1,446,-,5m,,,,,,,,FM,,", "Offset '5m' is not a number" },
        { "1,446,,,TSQL-R,,88.5,,,,,FM,,", "Tone TSQL-R (reverse tone squelch) is not available" },
        { "1,446,,,DTCS-R,,,023,,,,FM,,", "Tone DTCS-R (reverse tone squelch)" },
        { "1,446,,,Tone2,,,,,,,FM,,", "Tone 'Tone2' is not blank, Tone, TSQL, DTCS or Cross" },
        { "1,446,,,Tone,88.4,,,,,,FM,,", "rToneFreq '88.4' is not a CTCSS tone" },
        { "1,446,,,Tone,88.55,,,,,,FM,,", "rToneFreq '88.55' is not a CTCSS tone" },
        { "1,446,,,TSQL,88.5,,,,,,FM,,", "cToneFreq is empty; Tone TSQL needs its value there" },
        { "1,446,,,DTCS,,,018,,,,FM,,", "DtcsCode '018' is not a DCS code" },
        { "1,446,,,DTCS,,,0023,,,,FM,,", "DtcsCode '0023' is not a DCS code" },
        { "1,446,,,DTCS,,,023,NX,,,FM,,", "DtcsPolarity 'NX' is not NN, NR, RN or RR" },
        { "1,446,,,Cross,67.0,,023,NN,999,Tone->DTCS,FM,,", "RxDtcsCode '999' is not a DCS code" },
        { "1,446,,,Cross,,,,,,Tone=>Tone,FM,,", "CrossMode 'Tone=>Tone' is not one of" },
        { "1,446,,,Cross,,,,,,DCS->,FM,,", "CrossMode 'DCS->' is not one of" },
        { "1,446,,,,,,,,,,AM,,", "Mode AM is not available on this radio (FM or NFM)" },
        { "1,446,,,,,,,,,,FM,X,", "Skip 'X' is not blank, S or P" },
        { "1,446,,,,,,,,,,FM,,lots", "Power 'lots' is not a wattage such as 5.0W" },
        { "1,446,,,,,,,,,,FM,,-1W", "Power '-1W' is not a wattage" },
    };
    const std::string header = "Location,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,"
                               "DtcsCode,DtcsPolarity,RxDtcsCode,CrossMode,Mode,Skip,Power\n";
    for (const auto& c : cases) {
        const CsvRead read = ReadChirpCsv(header + c.row + "\n");
        EXPECT_TRUE(read.channels.empty()) << c.row;
        ASSERT_EQ(read.problems.size(), 1u) << c.row;
        EXPECT_EQ(read.problems[0].line, 2) << c.row;
        EXPECT_TRUE(read.problems[0].rejected) << c.row;
        EXPECT_NE(read.problems[0].reason.find(c.reason), std::string::npos)
            << c.row << " gave: " << read.problems[0].reason;
    }
}

TEST_F(ChirpCsv, FileLevelProblemsNameTheirLine)
{
    const struct {
        const char* text;
        std::vector<std::string> problems;
        bool headerMissing;
    } cases[] = {
        { "",
            { "1: no header line; CHIRP CSV text starts with the header line "
              "Location,Name,Frequency,..." },
            true },
        { "# only a comment\r\nName,Frequency\r\n1,446\r\n",
            { "2: the header line has no Location column; CHIRP CSV text starts with the header "
              "line Location,Name,Frequency,..." },
            true },
        { "Location,Freq\n1,446\n",
            { "1: the header line has no Frequency column; CHIRP CSV "
              "text starts with the header line "
              "Location,Name,Frequency,..." },
            true },
        { "Location,Frequency\n1,446\n1,447\n\"2,448\n",
            { "3: Location 1 is already on line 2",
                "4: a quoted field starts here and is never closed; the text from here on was "
                "not read" },
            false },
    };
    for (const auto& c : cases) {
        const CsvRead read = ReadChirpCsv(c.text);
        EXPECT_EQ(Problems(read), c.problems) << c.text;
        EXPECT_EQ(read.headerMissing, c.headerMissing) << c.text;
    }
}

TEST_F(ChirpCsv, ColumnsAreFoundByNameAndMissingOnesTakeNewChannelValues)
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
    EXPECT_EQ(Problems(read), std::vector<std::string> { "8: Location is empty" });
    const ChannelCells expected[] = {
        { "16", "400.00000", "400.00000", "88.5", "88.5", "Low", "Wide", "Yes", "" },
        { "9", "470.00000", "470.00000", "None", "None", "Low", "Wide", "Yes", "" },
        { "10", "435.50000", "435.50000", "None", "None", "High", "Wide", "Yes", "" },
    };
    ASSERT_EQ(read.channels.size(), std::size(expected));
    for (std::size_t i = 0; i < read.channels.size(); ++i)
        EXPECT_EQ(read.channels[i].cells, expected[i]) << i;

    // The transmit tone of Tone and DTCS, from the only column of its pair.
    const CsvRead onlyReceiveColumns = ReadChirpCsv("Location,Frequency,Tone,cToneFreq,RxDtcsCode\n"
                                                    "1,446,Tone,67.0,\n"
                                                    "2,446,DTCS,,754\n");
    ASSERT_EQ(onlyReceiveColumns.channels.size(), 2u);
    EXPECT_EQ(onlyReceiveColumns.channels[0].cells[kColEncode], "67.0");
    EXPECT_EQ(onlyReceiveColumns.channels[1].cells[kColEncode], "D754N");
    EXPECT_EQ(onlyReceiveColumns.channels[1].cells[kColDecode], "D754N");
}

TEST_F(ChirpCsv, NotesTellWhatWasAdjustedAndKeepTheRow)
{
    const CsvRead read = ReadChirpCsv("Location,Frequency,Duplex,Offset,Skip\n"
                                      "1,439.1234,+,5.0,P\n");
    EXPECT_FALSE(read.HasRejected());
    ASSERT_EQ(read.channels.size(), 1u);
    EXPECT_EQ(read.channels[0].cells[kColRxFreq], "439.12500");
    EXPECT_EQ(read.channels[0].cells[kColTxFreq], "444.12500");
    EXPECT_EQ(read.channels[0].cells[kColScanAdd], "Yes");
    const std::vector<std::string> notes = {
        "2: note Frequency 439.123400 MHz is off the 5 kHz and 6.25 kHz channel raster; read as "
        "439.12500 MHz",
        "2: note Transmit frequency 444.123400 MHz is off the 5 kHz and 6.25 kHz channel raster; "
        "read as 444.12500 MHz",
        "2: note Skip P (priority scan) has no per-channel setting on this radio; read as scanned",
    };
    EXPECT_EQ(Problems(read), notes);
}

TEST_F(ChirpCsv, PastedRowsNeedNoLocation)
{
    const std::string text = "Frequency\tTone\trToneFreq\n446.1\tTone\t67.0\n";
    const CsvRead pasted = ReadChirpCsv(text, kCsvTab, CsvLocation::kIgnored);
    ASSERT_EQ(pasted.channels.size(), 1u);
    EXPECT_EQ(pasted.channels[0].location, 0);
    EXPECT_EQ(pasted.channels[0].cells[kColChannel], "");
    EXPECT_EQ(pasted.channels[0].cells[kColEncode], "67.0");
    EXPECT_FALSE(pasted.HasRejected());
    E2prom image = m_default;
    ImportCsvChannels(image, pasted.channels); // nowhere to put it
    EXPECT_EQ(image, m_default);
    EXPECT_TRUE(ReadChirpCsv(text, kCsvTab).HasRejected());
}

TEST_F(ChirpCsv, BclComesFromTheBaseChannel)
{
    const ChannelCells emptyBase = {};
    const auto Base = [](const char* decode, const char* bcl) {
        return ChannelCells { "1", "446.00000", "446.00000", decode, "None", "High", "Wide", "Yes",
            bcl };
    };
    const struct {
        ChannelCells base;
        const char* importedDecode;
        const char* bcl;
    } cases[] = {
        { emptyBase, "67.0", "Off" },
        { Base("None", "Carrier"), "None", "Carrier" },
        { Base("67.0", "QT/DQT"), "D023N", "QT/DQT" },
        { Base("67.0", "QT/DQT"), "None", "Off" },
        { Base("67.0", "Off"), "67.0", "Off" },
    };
    for (const auto& c : cases) {
        ChannelCells imported = Base(c.importedDecode, "");
        ResolveBcl(imported, c.base);
        EXPECT_EQ(imported[kColBcl], c.bcl) << c.base[kColBcl] << " " << c.importedDecode;
    }
}

} // namespace
