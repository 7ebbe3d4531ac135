// zq614 read, write, ports and simulate as a user runs them: the programs
// talk through a pseudo-terminal that `zq614 simulate` serves.
#include "cli_radio_fixture.h"
#include "core/document.h"

namespace {

TEST_F(CliClone, ReadAndWriteCompleteAgainstTheSimulator)
{
    ASSERT_TRUE(WriteDataFile(Path("radio.dat").string(), Pattern(1)));
    ASSERT_TRUE(WriteDataFile(Path("new.dat").string(), Pattern(2)));
    Simulator simulator(Path("radio"), { "--image", Path("radio.dat").string() });
    ASSERT_FALSE(simulator.Device().empty());
    EXPECT_EQ(fs::read_symlink(Path("radio")).string(), simulator.Device());

    const CliRun read = Zq614("read --port radio -o read.dat");
    ASSERT_EQ(read.status, 0) << read.err;
    MemoryImage expected = DefaultImage();
    for (std::size_t a = 0; a < expected.size(); ++a)
        if (Transferred(a))
            expected[a] = Pattern(1)[a];
    EXPECT_EQ(ReadImage("read.dat"), expected);

    const CliRun write = Zq614("write --port 1 new.dat", "ZQ614_PORTS=" + Path("radio").string());
    ASSERT_EQ(write.status, 0) << write.err;
    ASSERT_EQ(Zq614("read --port radio -o back.dat").status, 0);
    const MemoryImage back = ReadImage("back.dat");
    const std::uint8_t fixed[16] = { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0xFF, 0x00, 0xFF, 0xFF, 0x03, 0xFF };
    for (std::size_t a = 0; a < back.size(); ++a) {
        if (!Transferred(a))
            continue;
        ASSERT_EQ(back[a], a < 16 ? fixed[a] : Pattern(2)[a]) << "address " << a;
    }

    EXPECT_EQ(simulator.Stop(), 0);
    EXPECT_FALSE(fs::exists(fs::symlink_status(Path("radio"))))
        << "the link goes with the simulator";
}

TEST_F(CliClone, FailureSaysWhatDidNotAnswerAndLeavesTheOutputAlone)
{
    Simulator simulator(Path("radio"), { "--fault", "no-handshake" });
    ASSERT_FALSE(simulator.Device().empty());
    std::ofstream(Path("kept.dat")) << "old";
    const CliRun run = Zq614("read --port radio -o kept.dat");
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("/radio. Check, in this order: • the radio is switched on; • the "
                           "cable's plug is pushed fully into the radio's socket"),
        std::string::npos)
        << run.err;
    EXPECT_LT(run.seconds, 1.5);
    EXPECT_EQ(ReadText(Path("kept.dat")), "old");
}

TEST_F(CliClone, RetriesStartAgainAfterAFailure)
{
    Simulator simulator(Path("radio"), { "--fault", "bad-block:10" });
    ASSERT_FALSE(simulator.Device().empty());
    ASSERT_TRUE(WriteDataFile(Path("new.dat").string(), Pattern(2)));
    const CliRun run = Zq614("write --port radio --retries 2 new.dat");
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(
        run.err.find("block 0x0090 rejected (answer 0x15 instead of 0x06); trying again (1 of 2)"),
        std::string::npos)
        << run.err;
}

TEST_F(CliClone, VerifyReadsTheRadioAgainAndFailsOnADifference)
{
    ASSERT_TRUE(WriteDataFile(Path("radio.dat").string(), Pattern(1)));
    ASSERT_TRUE(WriteDataFile(Path("new.dat").string(), Pattern(2)));
    const struct {
        const char* fault;
        const char* arguments;
        int status;
        const char* message; // in the messages; empty for none
    } cases[] = {
        { "", "read --verify --port radio -o read.dat", 0, "" },
        { "corrupt-block:5", "write --verify --port radio new.dat", 1,
            "Verification failed: the radio holds 0xC3 at address 0x0040, but 0xC2 was written. "
            "Retry writes again. (--retries N tries again by itself)" },
        { "corrupt-block:7", "read --verify --port radio -o read.dat", 1,
            "Verification failed: the second read found 0x21 at address 0x0060, but the first "
            "found 0x20." },
        { "corrupt-block:5", "write --verify --retries 1 --port radio new.dat", 0,
            "trying again (1 of 1)" },
    };
    for (const auto& c : cases) {
        std::vector<std::string> options { "--image", Path("radio.dat").string() };
        if (*c.fault)
            options.insert(options.end(), { "--fault", c.fault });
        Simulator simulator(Path("radio"), options);
        ASSERT_FALSE(simulator.Device().empty());
        fs::remove(Path("read.dat"));
        const CliRun run = Zq614(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.arguments << '\n' << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << '\n' << run.err;
        if (std::string(c.arguments).rfind("read", 0) == 0) {
            EXPECT_EQ(fs::exists(Path("read.dat")), c.status == 0) << c.arguments;
        }
    }
}

// The simulator's hang-up takes the device away for 0.3 s, as a USB adapter
// that drops out does; a retry waits for it to come back.
TEST_F(CliClone, RetryWaitsForAPortThatIsBrieflyGone)
{
    ASSERT_TRUE(WriteDataFile(Path("radio.dat").string(), Pattern(1)));
    Simulator simulator(
        Path("radio"), { "--image", Path("radio.dat").string(), "--fault", "hangup:10" });
    ASSERT_FALSE(simulator.Device().empty());
    const CliRun run = Zq614("read --port radio --retries 2 -o read.dat");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("trying again (1 of 2)"), std::string::npos) << run.err;
    const MemoryImage read = ReadImage("read.dat");
    for (std::size_t a = 0; a < read.size(); ++a) {
        if (Transferred(a)) {
            ASSERT_EQ(read[a], Pattern(1)[a]) << "address " << a;
        }
    }
}

// diff --port and write --preview read the radio first and compare it as
// shown; the preview writes only on a yes and not at all when nothing differs.
TEST_F(CliClone, DiffAndPreviewCompareWithTheRadioFirst)
{
    Document programmed;
    ASSERT_TRUE(programmed.SetRxFrequency(1, Frequency::FromMegahertz(439)).Ok());
    ASSERT_TRUE(WriteDataFile(Path("radio.dat").string(), programmed.Image()));
    ASSERT_TRUE(programmed.SetRxFrequency(1, Frequency::FromMegahertz(446)).Ok());
    ASSERT_TRUE(WriteDataFile(Path("new.dat").string(), programmed.Image()));
    std::ofstream(Path("no.txt")) << "n\n";
    const struct {
        const char* arguments;
        int status;
        const char* out; // in the output; empty for none
        const char* err;
    } steps[] = {
        { "diff radio.dat --port radio", 0, "No differences", "" },
        { "diff new.dat --port radio --json", 1,
            "{\"ch\": 1, \"field\": \"rx\", \"a\": \"446.00000\", \"b\": \"439.00000\"}", "" },
        { "write --port radio new.dat --preview < no.txt", 1,
            "CH 1  Rx Freq  439.00000 \u2192 446.00000", "nothing was written to the radio" },
        { "diff radio.dat --port radio", 0, "No differences", "" },
        { "write --port radio new.dat --preview --yes", 0, "\u2192 446.00000", "" },
        { "write --port radio new.dat --preview --yes", 0,
            "The radio already holds this programming. Nothing was written.", "" },
        { "diff new.dat --port radio", 0, "No differences", "" },
    };
    Simulator simulator(Path("radio"), { "--image", Path("radio.dat").string() });
    ASSERT_FALSE(simulator.Device().empty());
    for (const auto& step : steps) {
        const CliRun run = Zq614(step.arguments);
        EXPECT_EQ(run.status, step.status) << step.arguments << '\n' << run.err;
        EXPECT_NE(Out().find(step.out), std::string::npos) << step.arguments << '\n' << Out();
        EXPECT_NE(run.err.find(step.err), std::string::npos) << step.arguments << '\n' << run.err;
    }

    Simulator silent(Path("silent"), { "--fault", "no-handshake" });
    ASSERT_FALSE(silent.Device().empty());
    const CliRun failed = Zq614("diff new.dat --port silent");
    EXPECT_EQ(failed.status, 2);
    EXPECT_NE(failed.err.find("The radio does not answer on port"), std::string::npos)
        << failed.err;
}

TEST_F(CliClone, PortsAndBadArgumentsAreExplained)
{
    Simulator simulator(Path("radio"), {});
    ASSERT_FALSE(simulator.Device().empty());
    const std::string ports = "ZQ614_PORTS=" + Path("radio").string() + ":/dev/zq614-no-such-port";
    ASSERT_EQ(Zq614("ports", ports).status, 0);
    const std::string out = Out();
    EXPECT_NE(out.find("PORT  DEVICE"), std::string::npos) << out;
    EXPECT_NE(out.find("CHIP  SERIAL  STATUS"), std::string::npos) << out;
    EXPECT_NE(
        out.find("1     " + Path("radio").string() + "  -     -       opens"), std::string::npos)
        << out;
    EXPECT_NE(out.find("2     /dev/zq614-no-such-port"), std::string::npos) << out;
    EXPECT_NE(out.find("no such device"), std::string::npos) << out;
    EXPECT_NE(out.find("20    -"), std::string::npos) << out;
    const CliRun full = Zq614("ports", ports, "/dev/full");
    EXPECT_EQ(full.status, 1);
    EXPECT_NE(full.err.find("cannot write to standard output: No space left on device"),
        std::string::npos)
        << full.err;

    struct Case {
        const char* arguments;
        int status;
        std::string message;
    };
    std::ofstream(Path("plain.txt")) << "a file, not a device";
    const Case cases[] = {
        { "read --port 0 -o x.dat", 2, "port 0 is not a port number 1-20 or a device path" },
        { "read --port 3 -o x.dat", 1, "port 3 names no serial device" },
        { "read --port radio", 2, "missing -o FILE.dat" },
        { "read --port radio -o x.dat --retries many", 2, "--retries takes a number 0-99" },
        { "write --port radio", 2, "missing FILE.dat" },
        { "write --port radio out.txt", 2, "not a ZQ-614 data file" },
        { "read --port /dev/zq614-no-such-port -o x.dat", 1,
            "port /dev/zq614-no-such-port: no such device — check that the cable is plugged in "
            "and that the port names it. Serial ports found: "
                + Path("radio").string() + ", /dev/zq614-no-such-port." },
        { "read --port plain.txt -o x.dat", 1,
            "port " + Path("plain.txt").string()
                + ": not a serial port — choose the serial device" },
        { "simulate --fault sunspots", 2, "unknown fault 'sunspots'" },
    };
    for (const Case& c : cases) {
        const CliRun run = Zq614(c.arguments, ports);
        EXPECT_EQ(run.status, c.status) << c.arguments << '\n' << run.err;
        EXPECT_NE(run.err.find(c.message), std::string::npos) << c.arguments << '\n' << run.err;
    }
    EXPECT_FALSE(fs::exists(Path("x.dat")));

    ASSERT_EQ(Zq614("ports --json", ports).status, 0);
    EXPECT_EQ(Out(),
        "[\n  {\"port\": 1, \"device\": \"" + Path("radio").string()
            + "\", \"chip\": null, \"vid\": null, \"pid\": null, \"serial\": null},\n"
              "  {\"port\": 2, \"device\": \"/dev/zq614-no-such-port\", \"chip\": null, "
              "\"vid\": null, \"pid\": null, \"serial\": null}\n]\n");
}

// zq614 doctor reads the radio once, keeps nothing and tells each failure
// apart, with what to do.
TEST_F(CliClone, DoctorTellsTheFailuresApart)
{
    const struct {
        const char* fault; // of the simulator; empty for none
        const char* arguments;
        int status;
        std::vector<std::string> lines; // in the output, in this order
    } kCases[] = {
        { "", "doctor --port radio", 0,
            { "Opened at 9600 baud, 8 data bits, no parity, 2 stop bits",
                "Handshake answered (0x06)", "Enquiry reply: 5A 51 36 31 34 \"ZQ614\"",
                "49 blocks read in ", "Verdict: the radio answered completely" } },
        { "no-handshake", "doctor --port radio", 1,
            { "Handshake: no answer to the handshake",
                "Verdict: The radio does not answer on port ", "• the radio is switched on;" } },
        { "bad-handshake", "doctor --port radio", 1,
            { "Handshake: wrong answer to the handshake (0x15 instead of 0x06)",
                "answers, but not as a ZQ-614 does" } },
        { "short-enquiry", "doctor --port radio", 1,
            { "Handshake answered (0x06)", "Enquiry reply: 5A 51 36 31 \"ZQ61\"",
                "(short answer to the enquiry (4 of 5 bytes)): another radio model or another "
                "device is on this port." } },
        { "no-block:10", "doctor --port radio", 1,
            { "9 of 49 blocks read, then: no answer to block 0x0090",
                "Verdict: The radio stopped answering during the transfer" } },
        { "hangup:10", "doctor --port radio", 1,
            { " of 49 blocks read, then: the port stopped working",
                "stopped working during the transfer: the cable was unplugged" } },
        { "", "doctor --port /dev/zq614-no-such-port", 1,
            { "Not opened", "Verdict: port /dev/zq614-no-such-port: no such device",
                "Serial ports found: " } },
        { "", "doctor --port radio --lang zh", 0,
            { "握手已应答（0x06）", "结论：对讲机完整应答" } },
        { "", "doctor", 2, {} },
    };
    for (const auto& c : kCases) {
        std::vector<std::string> options;
        if (*c.fault)
            options = { "--fault", c.fault };
        Simulator simulator(Path("radio"), options);
        ASSERT_FALSE(simulator.Device().empty());
        const CliRun run = Zq614(c.arguments);
        EXPECT_EQ(run.status, c.status) << c.fault << '\n' << run.err;
        const std::string out = Out();
        std::size_t at = 0;
        for (const std::string& line : c.lines) {
            at = out.find(line, at);
            ASSERT_NE(at, std::string::npos) << c.fault << ": " << line << '\n' << out;
        }
    }
}

// A user outside the device's group is told which group to join.
TEST_F(CliClone, DoctorNamesTheGroupOfADeviceTheUserMayNotOpen)
{
    if (::geteuid() != 0 || !fs::exists("/usr/bin/setpriv"))
        GTEST_SKIP() << "needs root to make a device node and drop to another user";
    const fs::path device = Path("ttyTest");
    // The first serial port's device numbers, owned by dialout as on Debian.
    ASSERT_EQ(
        std::system(("mknod '" + device.string() + "' c 4 64 && chgrp dialout '" + device.string()
            + "' && chmod 660 '" + device.string() + "' && chmod 755 '" + Path("").string() + "'")
                        .c_str()),
        0);
    const CliRun run = Zq614("doctor --port " + device.string(),
        "setpriv --reuid=nobody --regid=nogroup --clear-groups");
    EXPECT_EQ(run.status, 1) << run.err;
    EXPECT_NE(Out().find("permission denied — add yourself to its group with the command sudo "
                         "usermod -aG dialout $USER, then log out and in again"),
        std::string::npos)
        << Out();
}

} // namespace
