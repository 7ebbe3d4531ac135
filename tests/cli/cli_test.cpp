// Runs the zq614 program on small fixtures and checks its output, its
// messages and its exit status.
#include "files/data_file.h"

#include "cli_fixture.h"

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

namespace fs = std::filesystem;

namespace {

class Cli : public CliFixture {
protected:
    void WriteBytes(const std::string& name, const Bytes& bytes) const
    {
        std::ofstream out(Path(name), std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
    }
};

const char* const kDefaultJson
    = R"({"channels": [{"ch": 1, "rx": "", "tx": "", "dec": "", "enc": "", "power": "", "wn": "", "scan": "", "bcl": ""}, )"
      R"({"ch": 2, "rx": "", "tx": "", "dec": "", "enc": "", "power": "", "wn": "", "scan": "", "bcl": ""}, )";
const char* const kDefaultSettings
    = R"("settings": {"TOT[s]": "60", "SQ Level": "3", "Beep": "On", "TOT Pre-Alert[s]": "Off", "Battery Save": "On", )"
      R"("Voice Announce": "Chinese", "VOX Gain Level": "Off", "VOX Delay Time[s]": "0.5", "VOX inhibit on Receive": "Off", )"
      R"("Priority": "Off", "Priority CH.": null, "Revert CH.": "Selected + Talk Back", "Dropout Delay Time [s]": 3, )"
      R"("Tx Dwell Time [s]": 3}, "message": ["", ""]})";

TEST_F(Cli, NewFileShowsTheDefaultDocument)
{
    ASSERT_EQ(Zq614("new -o a.dat").status, 0);
    const CliRun shown = Zq614("show a.dat --json");
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_EQ(shown.out.rfind(kDefaultJson, 0), 0u) << shown.out;
    EXPECT_NE(shown.out.find(kDefaultSettings), std::string::npos) << shown.out;

    const CliRun table = Zq614("show a.dat --lang zh");
    ASSERT_EQ(table.status, 0);
    EXPECT_NE(table.out.find("接收频率"), std::string::npos);
    EXPECT_NE(table.out.find("选定＋当前通话"), std::string::npos);
}

TEST_F(Cli, ShowsAProgrammedChannelAndTheMessage)
{
    MemoryImage image = DefaultImage();
    const std::uint8_t record[16] = { 0x00, 0x25, 0x91, 0x43, 0xFF, 0xFF, 0xFF, 0xFF, 0x13, 0x28,
        0xFF, 0xFF, 0x10, 0x30, 0xFF, 0xFF };
    std::copy(std::begin(record), std::end(record), image.begin() + 0x40);
    image[0x160] = 1;
    image[0x161] = 4;
    image[0x300] = 'H';
    image[0x301] = 0xE9; // é in the single-byte code page
    image[0x302] = '"';
    WriteBytes("p.dat", EncodeDataFile(image));
    const CliRun shown = Zq614("show p.dat --json");
    ASSERT_EQ(shown.status, 0) << shown.err;
    EXPECT_NE(
        shown.out.find(
            R"({"ch": 4, "rx": "439.12500", "tx": "", "dec": "D023N", "enc": "", "power": "High", )"
            R"("wn": "Wide", "scan": "No", "bcl": "QT/DQT"})"),
        std::string::npos)
        << shown.out;
    EXPECT_NE(shown.out.find(R"("Priority": "Fixed", "Priority CH.": "4")"), std::string::npos);
    EXPECT_NE(shown.out.find(R"("message": ["Hé\"", ""])"), std::string::npos);
}

TEST_F(Cli, DiffExitsAsDiffDoesAndNamesWhatDiffers)
{
    ASSERT_EQ(Zq614("new -o a.dat").status, 0);
    fs::copy_file(std::string(ZQ614_DEMO_FOLDER) + "/demo-radio.dat", Path("demo.dat"));
    std::ofstream(Path("text.dat")) << "not a data file";
    const struct {
        const char* arguments;
        int status;
        const char* out; // at the start of the output; empty for none
        const char* err; // in the messages; empty for none
    } cases[] = {
        { "diff a.dat a.dat", 0, "No differences", "" },
        { "diff a.dat demo.dat", 1, "CH 1  empty \u2192 programmed\n",
            "bytes the program does not show are not compared" },
        { "diff demo.dat a.dat --lang zh", 1, "信道 1  已编程 \u2192 空\n", "" },
        { "diff a.dat demo.dat --json", 1,
            R"({"same": false, "channels": [{"ch": 1, "field": "programmed", "a": false, "b": true}, )",
            "" },
        { "diff a.dat a.dat --json", 0,
            R"({"same": true, "channels": [], "settings": [], "message": []})", "" },
        { "diff a.dat missing.dat", 2, "", "missing.dat" },
        { "diff a.dat text.dat", 2, "", "not a ZQ-614 data file" },
        { "diff a.dat", 2, "", "expected two data files" },
        { "diff a.dat a.dat --lang fr", 2, "", "--lang must be en or zh" },
    };
    for (const auto& c : cases) {
        const CliRun run = Zq614(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << '\n' << run.err;
        EXPECT_EQ(run.out.rfind(c.out, 0), 0u) << c.arguments << '\n' << run.out;
        EXPECT_NE(run.err.find(c.err), std::string::npos) << c.arguments << '\n' << run.err;
    }
}

TEST_F(Cli, DecodeAndEncodeRoundTrip)
{
    ASSERT_EQ(Zq614("new -o a.dat").status, 0);
    ASSERT_EQ(Zq614("decode a.dat -o image.bin").status, 0);
    EXPECT_EQ(fs::file_size(Path("image.bin")), 4096u);
    ASSERT_EQ(Zq614("encode image.bin -o b.dat").status, 0);
    EXPECT_EQ(ReadText(Path("a.dat")), ReadText(Path("b.dat")));
    const CliRun toStdout = Zq614("decode a.dat -o -");
    EXPECT_EQ(toStdout.out, ReadText(Path("image.bin")));
}

TEST_F(Cli, FailuresNameTheFileAndTheReason)
{
    WriteBytes("text.dat", Bytes { 'h', 'e', 'l', 'l', 'o' });
    WriteBytes("short.bin", Bytes(4095, 0xFF));
    const struct {
        const char* arguments;
        int status;
        const char* message;
    } cases[] = {
        { "show text.dat", 2, "text.dat: Incorrect File Type." },
        { "decode text.dat -o x.bin", 2, "Incorrect File Type." },
        { "show missing.dat", 1, "cannot read missing.dat" },
        { "encode short.bin -o x.dat", 2, "short.bin: not a memory image (4095 bytes" },
        { "new -o no-such-folder/a.dat", 1, "no-such-folder/a.dat" },
        { "show", 2, "expected one data file" },
        { "show a.dat --lang fr", 2, "--lang must be en or zh" },
        { "new", 2, "missing -o" },
        { "frobnicate", 2, "unknown verb 'frobnicate'" },
        { "show text.dat --bogus", 2, "unknown option --bogus" },
    };
    for (const auto& c : cases) {
        const CliRun run = Zq614(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << ": " << run.err;
    }
    EXPECT_FALSE(fs::exists(Path("x.bin")));
    EXPECT_FALSE(fs::exists(Path("x.dat")));
}

TEST_F(Cli, HelpAndVersion)
{
    const CliRun help = Zq614("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("zq614 show FILE.dat"), std::string::npos);
    // Every verb's summary starts in the same column, also one that a long
    // synopsis puts on the next line.
    std::istringstream lines(help.out);
    std::set<std::size_t> summaryColumns;
    int verbs = 0;
    for (std::string line; std::getline(lines, line);) {
        const bool verb = line.rfind("  zq614 ", 0) == 0;
        const std::size_t gap = verb ? line.find("  ", 8) : line.find_first_not_of(' ');
        if (line.rfind("    ", 0) != 0 && !verb)
            continue;
        verbs += verb ? 1 : 0;
        if (gap != std::string::npos && line.find_first_not_of(' ', gap) != std::string::npos)
            summaryColumns.insert(line.find_first_not_of(' ', gap));
    }
    EXPECT_GE(verbs, 6);
    EXPECT_EQ(summaryColumns.size(), 1u) << help.out;
    const CliRun version = Zq614("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out.rfind("zq614 ", 0), 0u);
    EXPECT_EQ(Zq614("").status, 2);
}

TEST_F(Cli, OutputThatCannotBeWrittenFailsTheRun)
{
    ASSERT_EQ(Zq614("new -o a.dat").status, 0);
    for (const char* arguments : { "show a.dat --json", "show a.dat", "export-csv a.dat -o -",
             "decode a.dat -o -", "--help", "--version", "show --help" }) {
        const CliRun run = Zq614(arguments, "/dev/full");
        EXPECT_EQ(run.status, 1) << arguments;
        EXPECT_NE(run.err.find("cannot write to standard output: No space left on device"),
            std::string::npos)
            << arguments << ": " << run.err;
    }
}

} // namespace
