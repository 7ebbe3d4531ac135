// zq614 fleet against several virtual radios, each on its own
// pseudo-terminal.
#include "cli_radio_fixture.h"
#include "core/channel.h"
#include "core/document.h"
#include "core/memory_map.h"
#include "core/shown_comparison.h"
#include "files/csv_text.h"

namespace {

class CliFleet : public CliClone {
protected:
    // The log's records after its header.
    std::vector<std::vector<std::string>> LogRecords(const std::string& name) const
    {
        std::vector<std::vector<std::string>> records;
        for (const CsvRecord& record : SplitCsvRecords(ReadText(Path(name)), kCsvComma).records)
            records.push_back(record.fields);
        EXPECT_FALSE(records.empty());
        if (!records.empty())
            records.erase(records.begin());
        return records;
    }
};

// Channels 1-3 programmed; the rest empty.
MemoryImage Programming()
{
    Document document;
    for (int channel = 1; channel <= 3; ++channel)
        EXPECT_TRUE(
            document.SetRxFrequency(channel, Frequency::FromMegahertz(446.00625 + channel)).Ok());
    return document.Image();
}

TEST_F(CliFleet, EachRadioGetsTheProgrammingOntoItsOwnMemory)
{
    const MemoryImage programming = Programming();
    ASSERT_TRUE(WriteDataFile(Path("plan.dat").string(), programming));
    // Two radios full of bytes of their own, and one that already holds the
    // programming.
    ASSERT_TRUE(WriteDataFile(Path("one.dat").string(), Pattern(1)));
    ASSERT_TRUE(WriteDataFile(Path("two.dat").string(), Pattern(2)));
    Simulator one(Path("one"), { "--image", Path("one.dat").string() });
    Simulator two(Path("two"), { "--image", Path("two.dat").string() });
    ASSERT_FALSE(one.Device().empty());
    ASSERT_FALSE(two.Device().empty());

    std::ofstream(Path("enter.txt")) << "\n";
    const CliRun run = Zq614("fleet plan.dat --port one --port two --log run.csv < enter.txt");
    EXPECT_EQ(run.status, 0) << run.err << Out();
    EXPECT_NE(Out().find("2 written, 2 same, 0 failed"), std::string::npos)
        << "the second round finds both programmed\n"
        << Out();
    const auto records = LogRecords("run.csv");
    ASSERT_EQ(records.size(), 4u) << ReadText(Path("run.csv"));
    for (std::size_t i = 0; i < records.size(); ++i) {
        const std::vector<std::string>& record = records[i];
        ASSERT_EQ(record.size(), 10u);
        EXPECT_EQ(record[2], std::to_string(i + 1)) << "units are numbered as they end";
        EXPECT_EQ(record[3], "5A51363134");
        EXPECT_EQ(record[4], i < 2 ? "written" : "same");
        EXPECT_EQ(record[6], i < 2 ? "yes" : "no");
        EXPECT_TRUE(fs::exists(Path(record[8]))) << record[8];
        EXPECT_EQ(record[9], "");
    }

    // Each radio shows the programming and keeps its own uninterpreted bytes.
    for (const std::string radio : { "one", "two" }) {
        ASSERT_EQ(Zq614("read --port " + radio + " -o back.dat").status, 0);
        const MemoryImage back = ReadImage("back.dat");
        EXPECT_TRUE(CompareShown(programming, back, kZq614, Language::kEnglish).Same()) << radio;
        const MemoryImage own = Pattern(radio == "one" ? 1 : 2);
        for (int channel = 1; channel <= 3; ++channel)
            EXPECT_EQ(back[RecordStart(channel) + 14], own[RecordStart(channel) + 14])
                << radio << " CH " << channel;
    }
    // The backups hold what each radio held before.
    const MemoryImage kept = ReadImage(records[0][8]);
    const MemoryImage held = Pattern(records[0][1] == "one" ? 1 : 2);
    for (std::size_t a = 0; a < kept.size(); ++a) {
        if (Transferred(a)) {
            ASSERT_EQ(kept[a], held[a]) << "address " << a;
        }
    }
}

TEST_F(CliFleet, AFailureOnOnePortLetsTheOthersCarryOn)
{
    ASSERT_TRUE(WriteDataFile(Path("plan.dat").string(), Programming()));
    Simulator good(Path("good"), {});
    Simulator dropping(Path("dropping"), { "--fault", "hangup:20" });
    ASSERT_FALSE(good.Device().empty());
    ASSERT_FALSE(dropping.Device().empty());
    const CliRun run
        = Zq614("fleet plan.dat --port good --port dropping --log run.csv --count 1 < /dev/null");
    EXPECT_EQ(run.status, 1) << run.err;
    const auto records = LogRecords("run.csv");
    ASSERT_EQ(records.size(), 2u);
    for (const auto& record : records) {
        if (record[1] == "good") {
            EXPECT_EQ(record[4], "written");
        } else {
            EXPECT_EQ(record[4], "failed");
            EXPECT_NE(record[9].find("stopped working during the transfer"), std::string::npos)
                << record[9];
        }
    }

    // An audit reads and compares only.
    const CliRun audit = Zq614("fleet plan.dat --port good --audit --log audit.csv < /dev/null");
    EXPECT_EQ(audit.status, 0) << audit.err;
    ASSERT_EQ(LogRecords("audit.csv").size(), 1u);
    EXPECT_EQ(LogRecords("audit.csv")[0][4], "matches");
    ASSERT_TRUE(WriteDataFile(Path("other.dat").string(), DefaultImage()));
    const CliRun differs = Zq614("fleet other.dat --port good --audit --log audit.csv < /dev/null");
    EXPECT_EQ(differs.status, 1);
    const auto audited = LogRecords("audit.csv");
    ASSERT_EQ(audited.size(), 2u) << "a log is added to";
    EXPECT_EQ(audited[1][4], "differs");
    EXPECT_EQ(audited[1][5], "3");

    EXPECT_EQ(Zq614("fleet plan.dat").status, 2);
    EXPECT_EQ(Zq614("fleet plan.dat --port good --count 0").status, 2);
}

} // namespace
