#include "core/channel.h"
#include "core/document.h"
#include "core/memory_map.h"
#include "session/fleet_unit.h"

#include <gtest/gtest.h>

namespace {

const LinkPlace kPlace { "/dev/ttyUSB0", "WCH CH340" };
const CloneBytes kIdentity { 0x5A, 0x51, 0x36, 0x31, 0x34 };
const CloneError kSilence { CloneFailure::kHandshake,
    { ErrorCode::kCloneHandshakeUnanswered, {} } };
const CloneError kNoBlock { CloneFailure::kBlockTimeout,
    { ErrorCode::kCloneBlockUnanswered, { "0x0200" } } };

// The programming: channel 1 at 446.00625 MHz on a new document.
MemoryImage Programming()
{
    Document document;
    EXPECT_TRUE(document.SetRxFrequency(1, Frequency::FromMegahertz(446.00625)).Ok());
    return document.Image();
}

// A radio holding another programming, with a byte of channel 1's record and
// one of channel 2's that the program does not interpret.
MemoryImage OtherRadio()
{
    Document document;
    EXPECT_TRUE(document.SetRxFrequency(1, Frequency::FromMegahertz(439)).Ok());
    EXPECT_TRUE(document.SetRxFrequency(2, Frequency::FromMegahertz(440)).Ok());
    MemoryImage image = document.Image();
    image[RecordStart(1) + 14] = 0x5A;
    return image;
}

std::string Kinds(const FleetSteps& steps)
{
    std::string text;
    for (const FleetStep& step : steps) {
        text += text.empty() ? "" : " ";
        switch (step.kind) {
        case FleetStep::Kind::kRead:
            text += "read";
            break;
        case FleetStep::Kind::kKeepBackup:
            text += "backup";
            break;
        case FleetStep::Kind::kWrite:
            text += step.verify ? "write(verify)" : "write";
            break;
        case FleetStep::Kind::kFinish:
            text += "finish";
            break;
        }
    }
    return text;
}

} // namespace

TEST(FleetUnitTest, WritesTheProgrammingOntoTheRadiosOwnMemory)
{
    FleetUnit unit(kZq614, Programming(), {}, kPlace, Language::kEnglish);
    EXPECT_EQ(Kinds(unit.Start()), "read");
    const FleetSteps steps = unit.ReadEnded(std::nullopt, OtherRadio(), kIdentity);
    ASSERT_EQ(Kinds(steps), "backup write(verify)");
    EXPECT_EQ(steps[0].image, OtherRadio());
    const MemoryImage& written = steps[1].image;
    EXPECT_EQ(ReadChannel(written, 1, kZq614.band), ReadChannel(Programming(), 1, kZq614.band));
    EXPECT_EQ(written[RecordStart(1) + 14], 0x5A) << "the radio's own byte stays";
    EXPECT_FALSE(ReadChannel(written, 2, kZq614.band).Programmed())
        << "a channel empty in the programming is emptied";
    EXPECT_EQ(Kinds(unit.WriteEnded(std::nullopt)), "finish");
    const FleetUnitReport& report = unit.Report();
    EXPECT_EQ(report.result, FleetResult::kWritten);
    EXPECT_EQ(report.changes, 3); // CH 1's Rx and Tx Freq, CH 2 programmed → empty
    EXPECT_TRUE(report.verified);
    EXPECT_EQ(report.identity, kIdentity);
    EXPECT_EQ(report.detail, "");
}

TEST(FleetUnitTest, EndsEachWayWithItsResult)
{
    const struct {
        const char* name;
        FleetUnit::Options options;
        MemoryImage radio;
        std::optional<CloneError> writeFailure;
        std::string steps; // after the read
        FleetResult result;
        int changes;
        bool verified;
        std::string detail; // its start
    } kCases[] = {
        { "the radio already holds it", {}, Programming(), std::nullopt, "backup finish",
            FleetResult::kSame, 0, false, "" },
        { "an audit of a radio that differs", { true, true }, OtherRadio(), std::nullopt,
            "backup finish", FleetResult::kDiffers, 3, false, "" },
        { "an audit of a radio that matches", { true, true }, Programming(), std::nullopt,
            "backup finish", FleetResult::kMatches, 0, false, "" },
        { "a write without verification", { false, false }, OtherRadio(), std::nullopt,
            "backup write finish", FleetResult::kWritten, 3, false, "" },
        { "a write that breaks off", {}, OtherRadio(), kNoBlock, "backup write(verify) finish",
            FleetResult::kFailed, 3, false,
            "The radio stopped answering during the transfer (no answer to block 0x0200): the "
            "plug moved or the battery is low. The radio may now hold a partial programming" },
    };
    for (const auto& test : kCases) {
        FleetUnit unit(kZq614, Programming(), test.options, kPlace, Language::kEnglish);
        unit.Start();
        FleetSteps steps = unit.ReadEnded(std::nullopt, test.radio, kIdentity);
        if (steps.back().kind == FleetStep::Kind::kWrite) {
            const FleetSteps after = unit.WriteEnded(test.writeFailure);
            steps.insert(steps.end(), after.begin(), after.end());
        }
        EXPECT_EQ(Kinds(steps), test.steps) << test.name;
        EXPECT_EQ(unit.Report().result, test.result) << test.name;
        EXPECT_EQ(unit.Report().changes, test.changes) << test.name;
        EXPECT_EQ(unit.Report().verified, test.verified) << test.name;
        EXPECT_EQ(unit.Report().detail.rfind(test.detail, 0), 0u)
            << test.name << ": " << unit.Report().detail;
    }
}

TEST(FleetUnitTest, ASilentRadioIsTriedForAboutFiveSeconds)
{
    FleetUnit unit(kZq614, Programming(), {}, kPlace, Language::kEnglish);
    unit.Start();
    int reads = 1;
    while (Kinds(unit.ReadEnded(kSilence, {}, {})) == "read")
        ++reads;
    EXPECT_EQ(reads, 7); // 830 ms each: the seventh starts at 4.98 s
    EXPECT_EQ(unit.Report().result, FleetResult::kFailed);
    EXPECT_EQ(unit.Report().detail.rfind("The radio does not answer on port /dev/ttyUSB0. Check, "
                                         "in this order: • the radio is switched on;",
                  0),
        0u)
        << unit.Report().detail;
}
