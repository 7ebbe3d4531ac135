// The automatic backups, the same in the window and the page: the name a
// backup gets and which backups are dropped. A backup is kept for a year, and
// the newest kKeptBackups whatever their age, so that neither a busy day nor
// a year without transfers loses the backups a user would go back to.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a backup holds: what a read brought, what a write sent, or what the
// radio held before a write that was shown first ("before-write").
enum class BackupKind { kRead, kWrite, kBeforeWrite };

// A local date and time to the second, as a backup's name carries it.
struct BackupTime {
    int year = 0;
    int month = 0; // 1-12
    int day = 0; // 1-31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

bool operator==(const BackupTime& left, const BackupTime& right);

constexpr int kBackupKeepDays = 365;
constexpr int kKeptBackups = 50;

// "ZQ-614-read-20261215-103000.dat" ("-write-", "-before-write-"); a second backup made in the same
// second is number 2: "ZQ-614-read-20261215-103000-2.dat", and so on.
std::string BackupName(BackupKind kind, const BackupTime& made, int number = 1);

struct BackupNameParts {
    BackupKind kind = BackupKind::kRead;
    BackupTime made;
    int number = 1;
};

// The parts of a name BackupName makes; nothing for any other name, or one
// whose time does not exist.
std::optional<BackupNameParts> ReadBackupName(std::string_view name);

// Which backups to drop at `now`, given the times they were made, oldest
// first: those made more than kBackupKeepDays before `now` that are not among
// the newest kKeptBackups. Positions in `made`, ascending.
std::vector<std::size_t> BackupsToDrop(const std::vector<BackupTime>& made, const BackupTime& now);
