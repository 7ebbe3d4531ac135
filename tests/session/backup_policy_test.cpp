// The backups' names and which backups are dropped, as both front ends keep
// them.
#include "session/backup_policy.h"

#include <gtest/gtest.h>

namespace {

const BackupTime kNow { 2026, 12, 15, 10, 30, 0 };

// `count` backups a second apart from the start of `day`, oldest first.
std::vector<BackupTime> Seconds(BackupTime day, int count)
{
    std::vector<BackupTime> times;
    for (int index = 0; index < count; ++index) {
        day.minute = index / 60;
        day.second = index % 60;
        times.push_back(day);
    }
    return times;
}

} // namespace

TEST(BackupPolicy, NamesAndReadsBackNames)
{
    EXPECT_EQ(BackupName(BackupKind::kRead, kNow), "ZQ-614-read-20261215-103000.dat");
    EXPECT_EQ(BackupName(BackupKind::kWrite, { 2025, 1, 2, 3, 4, 5 }, 3),
        "ZQ-614-write-20250102-030405-3.dat");

    const auto read = ReadBackupName("ZQ-614-write-20250102-030405-3.dat");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->kind, BackupKind::kWrite);
    EXPECT_EQ(read->made, (BackupTime { 2025, 1, 2, 3, 4, 5 }));
    EXPECT_EQ(read->number, 3);
    EXPECT_EQ(ReadBackupName("ZQ-614-read-20240229-235959.dat")->number, 1);
    EXPECT_EQ(
        BackupName(BackupKind::kBeforeWrite, kNow), "ZQ-614-before-write-20261215-103000.dat");
    EXPECT_EQ(
        ReadBackupName("ZQ-614-before-write-20261215-103000.dat")->kind, BackupKind::kBeforeWrite);

    for (const char* other : { "ZQ-614-read-20200101-000000.dat.bak", "ZQ-614-read-2020-01-01.dat",
             "ZQ-614-read-20201301-000000.dat", "ZQ-614-read-20230229-000000.dat",
             "ZQ-614-read-20200101-240000.dat", "ZQ-614-copy-20200101-000000.dat",
             "ZQ-614-read-20200101-000000-.dat", "notes-20200101-000000.dat", "radio.dat" })
        EXPECT_FALSE(ReadBackupName(other)) << other;
}

TEST(BackupPolicy, DropsOnlyBackupsOlderThanAYearBeyondTheNewest50)
{
    const BackupTime yearAgo { 2025, 12, 15, 10, 30, 0 }; // exactly 365 days: kept
    const BackupTime older { 2025, 12, 15, 10, 29, 59 };
    struct Case {
        const char* what;
        std::vector<BackupTime> made;
        std::vector<std::size_t> dropped;
    };
    std::vector<BackupTime> manyRecent = Seconds({ 2026, 6, 1, 0, 0, 0 }, 70);
    std::vector<BackupTime> oldThenRecent = Seconds({ 2020, 1, 1, 0, 0, 0 }, 3);
    const std::vector<BackupTime> recent = Seconds({ 2026, 12, 1, 0, 0, 0 }, 49);
    oldThenRecent.insert(oldThenRecent.end(), recent.begin(), recent.end());
    std::vector<BackupTime> edge = { older, yearAgo };
    const std::vector<BackupTime> fifty = Seconds({ 2026, 12, 1, 0, 0, 0 }, 50);
    edge.insert(edge.end(), fifty.begin(), fifty.end());
    const Case cases[] = {
        { "none", {}, {} },
        { "a few years old, fewer than 50", Seconds({ 2019, 3, 1, 0, 0, 0 }, 5), {} },
        { "70 of this year", manyRecent, {} },
        { "three old ones, one among the newest 50", oldThenRecent, { 0, 1 } },
        { "a second over a year, beyond the newest 50", edge, { 0 } },
    };
    for (const Case& test : cases)
        EXPECT_EQ(BackupsToDrop(test.made, kNow), test.dropped) << test.what;
}
