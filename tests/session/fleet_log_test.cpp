#include "session/fleet_log.h"

#include <gtest/gtest.h>

namespace {

LocalTime At(int hour, long offsetSeconds)
{
    LocalTime time;
    time.fields.tm_year = 2026 - 1900;
    time.fields.tm_mon = 11;
    time.fields.tm_mday = 18;
    time.fields.tm_hour = hour;
    time.fields.tm_min = 3;
    time.fields.tm_sec = 9;
    time.utcOffsetSeconds = offsetSeconds;
    return time;
}

} // namespace

TEST(FleetLogTest, OneLinePerUnitInTheLogsColumns)
{
    EXPECT_EQ(
        FleetLogHeader(), "time,port,unit,identity,result,changes,verified,seconds,backup,detail");
    FleetLogEntry written { At(14, 3600), "/dev/ttyUSB0", 3, {}, 12.34,
        "fleet-backups/20261218-140309-ttyUSB0-unit3.dat" };
    written.report = { FleetResult::kWritten, 5, true, { 0x5A, 0x51, 0x36, 0x31, 0x34 }, "" };
    EXPECT_EQ(FleetLogLine(written),
        "2026-12-18T14:03:09+01:00,/dev/ttyUSB0,3,5A51363134,written,5,yes,12.3,"
        "fleet-backups/20261218-140309-ttyUSB0-unit3.dat,");
    FleetLogEntry failed { At(2, -(3 * 3600 + 1800)), "1", 4, {}, 4.96, "" };
    failed.report = { FleetResult::kFailed, 0, false, {}, "Check: a, \"b\"" };
    EXPECT_EQ(FleetLogLine(failed),
        "2026-12-18T02:03:09-03:30,1,4,,failed,0,no,5.0,,\"Check: a, \"\"b\"\"\"");
}

TEST(FleetLogTest, NamesTheFilesAndSumsUp)
{
    EXPECT_EQ(FleetBackupName(At(14, 0), "/dev/ttyUSB0", 3), "20261218-140309-ttyUSB0-unit3.dat");
    EXPECT_EQ(FleetBackupName(At(14, 0), "COM3", 1), "20261218-140309-COM3-unit1.dat");
    EXPECT_EQ(FleetBackupName(At(14, 0), "COM3", 0), "20261218-140309-COM3.dat");
    EXPECT_EQ(FleetBackupName(At(14, 0), "my radio:1", 2), "20261218-140309-my-radio-1-unit2.dat");
    EXPECT_EQ(FleetLogName(At(14, 0)), "zq614-fleet-20261218-140309.csv");
    EXPECT_EQ(FleetBackupFolder("run.csv"), "run-backups");
    EXPECT_EQ(FleetBackupFolder("/home/a.b/run"), "/home/a.b/run-backups")
        << "a dot in a folder is no extension";

    FleetTally tally;
    for (FleetResult result :
        { FleetResult::kWritten, FleetResult::kWritten, FleetResult::kSame, FleetResult::kFailed })
        tally.Count(result);
    EXPECT_EQ(tally.Done(), 3);
    EXPECT_EQ(FleetSummary(tally, false, 52.26, Language::kEnglish),
        "2 written, 1 same, 1 failed in 52.3 s");
    EXPECT_EQ(FleetSummary(tally, false, 52.26, Language::kChinese),
        "已写入 2 台，相同 1 台，失败 1 台，用时 52.3 秒");
    FleetTally audit;
    audit.Count(FleetResult::kDiffers);
    EXPECT_EQ(
        FleetSummary(audit, true, 3, Language::kEnglish), "0 match, 1 differ, 0 failed in 3.0 s");
}

TEST(FleetLogTest, TheTablesWordTheResults)
{
    const struct {
        FleetResult result;
        const char* english;
        const char* chinese;
    } cases[] = {
        { FleetResult::kWritten, "written", "已写入" },
        { FleetResult::kSame, "same", "相同" },
        { FleetResult::kFailed, "failed", "失败" },
        { FleetResult::kMatches, "matches", "一致" },
        { FleetResult::kDiffers, "differs", "不一致" },
    };
    for (const auto& each : cases) {
        EXPECT_EQ(FleetResultText(each.result, Language::kEnglish), each.english);
        EXPECT_EQ(FleetResultText(each.result, Language::kChinese), each.chinese);
    }
}
