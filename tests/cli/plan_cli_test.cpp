// zq614 plans, new --plan and check as a user runs them.
#include "cli_fixture.h"

#include <filesystem>
#include <fstream>

namespace {

class PlanCli : public CliFixture { };

TEST_F(PlanCli, ListsThePlansAndMakesProgrammingsFromThem)
{
    const CliRun plans = Zq614("plans");
    ASSERT_EQ(plans.status, 0) << plans.err;
    for (const char* row :
        { "china409", "frs", "pmr446", "ECC Decision (15)05", "2015-07-03", "certified equipment" })
        EXPECT_NE(plans.out.find(row), std::string::npos) << row << '\n' << plans.out;

    const struct {
        const char* arguments;
        std::string first; // channel 1 in show --json
        std::string last; // channel 16
    } kCases[] = {
        { "--plan pmr446",
            R"({"ch": 1, "rx": "446.00625", "tx": "446.00625", "dec": "None", "enc": "None", "power": "Low", "wn": "Narrow")",
            R"({"ch": 16, "rx": "446.19375")" },
        { "--plan frs --from 15 --tone 67.0",
            R"({"ch": 1, "rx": "462.55000", "tx": "462.55000", "dec": "67.0", "enc": "67.0", "power": "Low")",
            R"({"ch": 8, "rx": "462.72500")" },
        { "--plan china409 --from 10 --tone D023N",
            R"({"ch": 1, "rx": "409.86250", "tx": "409.86250", "dec": "D023N", "enc": "D023N")",
            R"({"ch": 11, "rx": "409.98750")" },
    };
    for (const auto& test : kCases) {
        const CliRun made = Zq614(std::string("new ") + test.arguments + " -o plan.dat");
        ASSERT_EQ(made.status, 0) << test.arguments << '\n' << made.err;
        const CliRun shown = Zq614("show plan.dat --json");
        EXPECT_NE(shown.out.find(test.first), std::string::npos) << test.arguments << '\n'
                                                                 << shown.out;
        EXPECT_NE(shown.out.find(test.last), std::string::npos) << test.arguments;
    }
    // The plan's channels beyond its end leave the rest empty.
    EXPECT_NE(
        Zq614("show plan.dat --json").out.find(R"({"ch": 12, "rx": "", )"), std::string::npos);
}

TEST_F(PlanCli, ChecksAProgrammingAndRefusesWhatIsNoPlan)
{
    ASSERT_EQ(Zq614("new --plan pmr446 -o pmr.dat").status, 0);
    const CliRun clean = Zq614("check pmr.dat --plan pmr446");
    EXPECT_EQ(clean.status, 0) << clean.err;
    EXPECT_NE(clean.out.find("No findings against PMR446."), std::string::npos);

    // The same programming against FRS: every channel is outside it.
    const CliRun json = Zq614("check pmr.dat --plan frs --json");
    EXPECT_EQ(json.status, 1);
    EXPECT_EQ(
        json.out.rfind(
            R"x({"plan": "frs", "findings": [{"ch": 1, "kind": "not-in-plan", "text": "446.00625 MHz is no channel of FRS (Family Radio Service)"}, )x",
            0),
        0u)
        << json.out;

    std::ofstream(Path("mine.json")) << R"({"id": "site", "name": {"en": "Site", "zh": "工地"},
  "region": {"en": "Here", "zh": "这里"}, "rule": "Licence 1", "date": "2026-01-31",
  "sources": ["https://example.org/licence"], "caveat": {"en": "Ours.", "zh": "我们的。"},
  "channels": [{"number": 1, "name": "Gate", "mhz": 446.00625, "width_khz": 25, "erp_w": 5,
                "simplex": true, "transmit": false}]})";
    const CliRun own = Zq614("check pmr.dat --plan mine.json");
    EXPECT_EQ(own.status, 1);
    EXPECT_NE(own.out.find("CH 1  receive-only  transmits on Gate (Site), which is for receiving "
                           "only"),
        std::string::npos)
        << own.out;
    EXPECT_NE(
        own.out.find("CH 2  not-in-plan  446.01875 MHz is no channel of Site"), std::string::npos);

    std::ofstream(Path("broken.json")) << "{\"id\": \"x\",\n \"channels\": 3}";
    const struct {
        const char* arguments;
        const char* message;
    } kRefused[] = {
        { "new --plan nowhere -o x.dat", "'nowhere' is no built-in plan" },
        { "new --plan broken.json -o x.dat",
            "broken.json: The plan file is not a channel plan: "
            "line 1, name: missing." },
        { "new --plan frs --tone 66.6 -o x.dat", "tone '66.6' is not in the grid's list" },
        { "new --plan frs --from 23 -o x.dat", "--from takes a position 1-22 in plan frs" },
        { "check pmr.dat --plan broken.json", "line 1, name: missing." },
        { "check missing.dat --plan frs", "missing.dat" },
    };
    for (const auto& test : kRefused) {
        const CliRun run = Zq614(test.arguments);
        EXPECT_EQ(run.status, 2) << test.arguments << '\n' << run.err;
        EXPECT_NE(run.err.find(test.message), std::string::npos) << test.arguments << '\n'
                                                                 << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(Path("x.dat")));
}

} // namespace
