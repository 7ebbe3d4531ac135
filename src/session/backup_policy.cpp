#include "backup_policy.h"

#include "core/radio_profile.h"

#include <cstdint>
#include <cstdio>

namespace {

bool IsLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int DaysInMonth(int year, int month)
{
    constexpr int kDays[] = { 31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31 };
    return month == 2 && IsLeapYear(year) ? 29 : kDays[month - 1];
}

bool Exists(const BackupTime& time)
{
    return time.year >= 1 && time.year <= 9999 && time.month >= 1 && time.month <= 12
        && time.day >= 1 && time.day <= DaysInMonth(time.year, time.month) && time.hour >= 0
        && time.hour < 24 && time.minute >= 0 && time.minute < 60 && time.second >= 0
        && time.second < 60;
}

// Days since 1970-01-01 of a date of the proleptic Gregorian calendar.
std::int64_t DaysFromCivil(int year, int month, int day)
{
    const std::int64_t y = year - (month <= 2 ? 1 : 0);
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfEra = y - era * 400;
    const std::int64_t dayOfYear = (153 * (month + (month > 2 ? -3 : 9)) + 2) / 5 + day - 1;
    const std::int64_t dayOfEra = yearOfEra * 365 + yearOfEra / 4 - yearOfEra / 100 + dayOfYear;
    return era * 146097 + dayOfEra - 719468;
}

// Seconds of the local clock since 1970-01-01 00:00:00, days counted as
// calendar days: a day earlier is the same time of day.
std::int64_t ClockSeconds(const BackupTime& time)
{
    return DaysFromCivil(time.year, time.month, time.day) * 86400 + time.hour * 3600
        + time.minute * 60 + time.second;
}

std::string_view KindWord(BackupKind kind)
{
    switch (kind) {
    case BackupKind::kRead:
        return "read";
    case BackupKind::kWrite:
        return "write";
    case BackupKind::kBeforeWrite:
        break;
    }
    return "before-write";
}

// The decimal number of `digits` digits at the start of `text`, consumed.
std::optional<int> TakeDigits(std::string_view& text, std::size_t digits)
{
    if (text.size() < digits)
        return std::nullopt;
    int value = 0;
    for (std::size_t index = 0; index < digits; ++index) {
        if (text[index] < '0' || text[index] > '9')
            return std::nullopt;
        value = value * 10 + (text[index] - '0');
    }
    text.remove_prefix(digits);
    return value;
}

bool TakeText(std::string_view& text, std::string_view expected)
{
    if (text.substr(0, expected.size()) != expected)
        return false;
    text.remove_prefix(expected.size());
    return true;
}

} // namespace

bool operator==(const BackupTime& left, const BackupTime& right)
{
    return left.year == right.year && left.month == right.month && left.day == right.day
        && left.hour == right.hour && left.minute == right.minute && left.second == right.second;
}

std::string BackupName(BackupKind kind, const BackupTime& made, int number)
{
    char stamp[64];
    std::snprintf(stamp, sizeof stamp, "%04d%02d%02d-%02d%02d%02d", made.year, made.month, made.day,
        made.hour, made.minute, made.second);
    std::string name
        = std::string(kZq614.modelName) + "-" + std::string(KindWord(kind)) + "-" + stamp;
    if (number > 1)
        name += "-" + std::to_string(number);
    return name + ".dat";
}

std::optional<BackupNameParts> ReadBackupName(std::string_view name)
{
    BackupNameParts parts;
    if (!TakeText(name, kZq614.modelName) || !TakeText(name, "-"))
        return std::nullopt;
    if (TakeText(name, "read-"))
        parts.kind = BackupKind::kRead;
    else if (TakeText(name, "write-"))
        parts.kind = BackupKind::kWrite;
    else if (TakeText(name, "before-write-"))
        parts.kind = BackupKind::kBeforeWrite;
    else
        return std::nullopt;
    const auto year = TakeDigits(name, 4);
    const auto month = TakeDigits(name, 2);
    const auto day = TakeDigits(name, 2);
    if (!day || !TakeText(name, "-"))
        return std::nullopt;
    const auto hour = TakeDigits(name, 2);
    const auto minute = TakeDigits(name, 2);
    const auto second = TakeDigits(name, 2);
    if (!second)
        return std::nullopt;
    parts.made = { *year, *month, *day, *hour, *minute, *second };
    if (!Exists(parts.made))
        return std::nullopt;
    if (TakeText(name, "-")) {
        std::size_t digits = 0;
        while (digits < name.size() && name[digits] >= '0' && name[digits] <= '9')
            ++digits;
        if (digits == 0)
            return std::nullopt;
        // Beyond nine digits the number only orders the name last.
        const std::optional<int> number = digits <= 9 ? TakeDigits(name, digits) : std::nullopt;
        if (!number)
            name.remove_prefix(digits);
        parts.number = number.value_or(1000000000);
    }
    if (name != ".dat")
        return std::nullopt;
    return parts;
}

std::vector<std::size_t> BackupsToDrop(const std::vector<BackupTime>& made, const BackupTime& now)
{
    const std::int64_t oldestKept = ClockSeconds(now) - std::int64_t { kBackupKeepDays } * 86400;
    const std::size_t newest = made.size() > kKeptBackups ? made.size() - kKeptBackups : 0;
    std::vector<std::size_t> dropped;
    for (std::size_t index = 0; index < newest; ++index)
        if (ClockSeconds(made[index]) < oldestKept)
            dropped.push_back(index);
    return dropped;
}
