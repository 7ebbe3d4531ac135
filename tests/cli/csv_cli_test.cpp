// Runs zq614 export-csv and import-csv on small fixtures and checks the files
// they write, their messages and their exit status.
#include "files/data_file.h"

#include "../files/csv_rows.h"
#include "cli_fixture.h"

#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

ChannelRowTexts Row(const MemoryImage& image, int channel)
{
    return EnglishTexts(ReadChannel(image, channel, kZq614.band));
}

class CsvCli : public CliFixture {
protected:
    void SetUp() override
    {
        CliFixture::SetUp();
        fs::copy_file(ZQ614_CSV_FIXTURE, Path("chirp_export.csv"));
    }

    void WriteDataFile(const std::string& name, const MemoryImage& image) const
    {
        ASSERT_TRUE(::WriteDataFile(Path(name).string(), image));
    }

    MemoryImage ReadImage(const std::string& name) const
    {
        const Result<MemoryImage> read = ReadDataFile(Path(name).string());
        EXPECT_TRUE(read) << name;
        return read ? read.Value() : MemoryImage {};
    }

    void Program(int channel, const ChannelRowTexts& texts)
    {
        WriteChannel(m_image, channel, ChannelFromTexts(texts));
    }

    MemoryImage m_image = DefaultImage();
};

TEST_F(CsvCli, ExportThenImportGivesTheSameDocument)
{
    Program(1, { "446.00625", "446.00625", "D023N", "D023I", "Low", "Narrow", "No", "QT/DQT" });
    Program(7, { "453.15000", "", "127.3", "", "High", "Wide", "Yes", "Carrier" });
    Program(16, { "449.50000", "444.50000", "None", "100.0", "High", "Wide", "Yes", "Off" });
    m_image[kPriorityChannelAddress] = 7;
    WriteDataFile("p.dat", m_image);

    const CliRun exported = Zq614("export-csv p.dat -o c.csv");
    ASSERT_EQ(exported.status, 0) << exported.err;
    const std::string csv = ReadText(Path("c.csv"));
    EXPECT_EQ(csv.rfind("Location,Name,Frequency,Duplex,Offset,Tone,", 0), 0u);
    EXPECT_NE(
        csv.find("\r\n7,,453.150000,off,0.000000,Cross,127.3,127.3,023,NN,023,->Tone,FM,5.00,,"
                 "5.0W,,,,,\r\n"),
        std::string::npos)
        << csv;
    EXPECT_EQ(Zq614("export-csv p.dat -o -").out, csv);

    const CliRun imported = Zq614("import-csv c.csv --into p.dat -o q.dat");
    ASSERT_EQ(imported.status, 0) << imported.err;
    EXPECT_EQ(imported.err, "");
    EXPECT_EQ(ReadImage("q.dat"), m_image);

    // Into a new document: the same channels with BCL Off.
    ASSERT_EQ(Zq614("import-csv c.csv -o n.dat").status, 0);
    const MemoryImage fresh = ReadImage("n.dat");
    for (int channel : { 1, 7, 16 }) {
        ChannelRowTexts expected = Row(m_image, channel);
        expected[static_cast<int>(ChannelField::kBusyLockout)] = "Off";
        EXPECT_EQ(Row(fresh, channel), expected) << channel;
    }
    EXPECT_EQ(fresh[kPriorityChannelAddress], 0xFF);
}

TEST_F(CsvCli, RowsThatCannotBeRepresentedAreListedByLine)
{
    const CliRun refused = Zq614("import-csv chirp_export.csv -o out.dat");
    EXPECT_EQ(refused.status, 2);
    for (const char* message : {
             "chirp_export.csv:10: Frequency 146.520000 MHz is outside 400-470 MHz\n",
             "chirp_export.csv:11: Mode DV is not available",
             "chirp_export.csv:12: note: Frequency 440.012300 MHz is off the",
             "chirp_export.csv:13: DtcsCode '021' is not a DCS code",
             "chirp_export.csv:14: Location 17 is outside 1-16",
             "4 row(s) of chirp_export.csv cannot be represented on this radio; nothing was "
             "written. Correct them, or add --skip-invalid",
         })
        EXPECT_NE(refused.err.find(message), std::string::npos) << message << "\n" << refused.err;
    EXPECT_FALSE(fs::exists(Path("out.dat")));

    // --skip-invalid imports the other rows over the base; what the base had
    // elsewhere stays, and channel 3 keeps its busy channel lockout.
    Program(3, { "430.00000", "430.00000", "67.0", "67.0", "High", "Wide", "Yes", "Carrier" });
    Program(16, { "430.00000", "430.00000", "None", "None", "High", "Wide", "Yes", "Off" });
    m_image[kMessageAddress] = 'H';
    WriteDataFile("base.dat", m_image);
    const CliRun skipped = Zq614("import-csv chirp_export.csv --into base.dat -o out.dat "
                                 "--skip-invalid");
    ASSERT_EQ(skipped.status, 0) << skipped.err;
    EXPECT_NE(skipped.err.find("chirp_export.csv:14: skipped: Location 17"), std::string::npos);
    const MemoryImage result = ReadImage("out.dat");
    const ChannelRowTexts channel3
        = { "444.92500", "449.92500", "136.5", "136.5", "Low", "Narrow", "No", "Carrier" };
    EXPECT_EQ(Row(result, 3), channel3);
    EXPECT_EQ(Row(result, 16), Row(m_image, 16));
    EXPECT_FALSE(ReadChannel(result, 9, kZq614.band).Programmed());
    EXPECT_EQ(result[kMessageAddress], 'H');
}

// The virtual radio of ./run --demo starts with the channels of its CSV file
// and a message.
TEST_F(CsvCli, DemoRadioHoldsTheChannelsOfItsCsvFileAndAMessage)
{
    const std::string folder = ZQ614_DEMO_FOLDER;
    ASSERT_EQ(Zq614("import-csv '" + folder + "/channels.csv' -o made.dat").status, 0);
    ASSERT_EQ(Zq614("export-csv made.dat -o made.csv").status, 0);
    ASSERT_EQ(Zq614("export-csv '" + folder + "/demo-radio.dat' -o demo.csv").status, 0);
    EXPECT_EQ(ReadText(Path("demo.csv")), ReadText(Path("made.csv")));
    const CliRun show = Zq614("show '" + folder + "/demo-radio.dat' --json");
    ASSERT_EQ(show.status, 0) << show.err;
    EXPECT_NE(show.out.find("\"message\": [\"ZQ-614 VIRTUAL RADIO\", \"DEMO: CHANNELS 1-8\"]"),
        std::string::npos)
        << show.out;
}

// Field text repeated in the problem list reaches the terminal with its
// control characters shown as '?', also where a broken UTF-8 sequence would
// hide an ESC inside it; so do a file name and a message line.
TEST_F(CsvCli, ControlCharactersFromFilesDoNotReachTheTerminal)
{
    std::ofstream(Path("escape.csv")) << "Location,Frequency,Mode\n"
                                         "1,446.0,\x1b]0;owned\x07\x1b[2J\n"
                                         "\x1b[31m2,446.0,FM\n"
                                         "3,\xE0\x1b[2J\xC2\x9b"
                                         "1m,FM\n";
    const CliRun run = Zq614("import-csv escape.csv -o out.dat");
    EXPECT_EQ(run.status, 2);
    for (const char* message : {
             "escape.csv:2: Mode ?]0;owned??[2J is not available",
             "escape.csv:3: Location '?[31m2' is not a channel number",
             "escape.csv:4: Frequency '??[2J?1m' is not a number",
         })
        EXPECT_NE(run.err.find(message), std::string::npos) << message << "\n" << run.err;

    MemoryImage image = DefaultImage();
    const std::string line = "OK\x1b[2J\x9b"
                             "2J";
    std::copy(line.begin(), line.end(), image.begin() + kMessageAddress);
    WriteDataFile("\x1b[2J.dat", image);
    const CliRun show = Zq614("show $(printf '\\033')[2J.dat");
    EXPECT_NE(show.out.find("  OK?[2J?2J\n"), std::string::npos) << show.out;
    const CliRun json = Zq614("show $(printf '\\033')[2J.dat --json");
    EXPECT_NE(json.out.find(R"("message": ["OK\u001b[2J\u009b2J", "")"), std::string::npos)
        << json.out;
    const CliRun missing = Zq614("decode $(printf '\\033')[2Jx.dat -o x.bin");
    EXPECT_NE(missing.err.find("?[2Jx.dat"), std::string::npos) << missing.err;
    for (const CliRun* output : { &run, &show, &json, &missing })
        EXPECT_EQ((output->out + output->err).find_first_of("\x1b\x07"), std::string::npos)
            << output->out << output->err;
}

TEST_F(CsvCli, FailuresNameTheFileAndTheReason)
{
    WriteDataFile("a.dat", m_image);
    std::ofstream(Path("text.dat")) << "hello";
    std::ofstream(Path("empty.csv"));
    std::ofstream(Path("header.csv")) << "Location,Name,Frequency\r\n# no rows\r\n";
    std::ofstream(Path("bad.csv")) << "Location,Frequency\n1,146.52\n";
    const struct {
        const char* arguments;
        int status;
        const char* message;
    } cases[] = {
        { "export-csv a.dat", 2, "export-csv: missing -o CHANNELS.csv" },
        { "export-csv -o x.csv", 2, "export-csv: expected one data file" },
        { "export-csv text.dat -o x.csv", 2, "text.dat: Incorrect File Type." },
        { "export-csv a.dat -o no-such-folder/x.csv", 1, "no-such-folder/x.csv" },
        { "import-csv chirp_export.csv", 2, "import-csv: missing -o FILE.dat" },
        { "import-csv -o x.dat", 2, "import-csv: expected one CSV file" },
        { "import-csv missing.csv -o x.dat", 1, "cannot read missing.csv" },
        { "import-csv chirp_export.csv --into text.dat -o x.dat --skip-invalid", 2,
            "text.dat: Incorrect File Type." },
        { "import-csv header.csv -o x.dat", 2, "header.csv has no channel rows to import" },
        { "import-csv bad.csv -o x.dat --skip-invalid", 2, "bad.csv has no channel rows" },
        { "import-csv text.dat -o x.dat", 2,
            "import-csv: text.dat has no CHIRP CSV header line; its first line must name the "
            "columns, at least Location and Frequency (Location,Name,Frequency,...); nothing was "
            "written\n" },
        { "import-csv empty.csv -o x.dat --skip-invalid", 2,
            "empty.csv has no CHIRP CSV header line" },
        { "import-csv chirp_export.csv -o x.dat --bogus", 2, "unknown option --bogus" },
    };
    for (const auto& c : cases) {
        const CliRun run = Zq614(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
    }
    EXPECT_FALSE(fs::exists(Path("x.dat")));
    EXPECT_FALSE(fs::exists(Path("x.csv")));
}

} // namespace
