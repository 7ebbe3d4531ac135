#include "fleet_log.h"

#include "core/number_text.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "files/csv_text.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstdlib>

namespace {

std::string Digits(int value, int width)
{
    char text[16];
    std::snprintf(text, sizeof text, "%0*d", width, value);
    return text;
}

// "20261218-140309"
std::string CompactTime(const LocalTime& time)
{
    const std::tm& t = time.fields;
    return Digits(t.tm_year + 1900, 4) + Digits(t.tm_mon + 1, 2) + Digits(t.tm_mday, 2) + '-'
        + Digits(t.tm_hour, 2) + Digits(t.tm_min, 2) + Digits(t.tm_sec, 2);
}

} // namespace

std::string HexIdentity(const CloneBytes& bytes)
{
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += HexText(byte, 2).substr(2);
    return text;
}

std::string FleetLogHeader()
{
    return "time,port,unit,identity,result,changes,verified,seconds,backup,detail";
}

LocalTime LocalTimeOf(std::time_t time)
{
    LocalTime local;
    localtime_r(&time, &local.fields);
    local.utcOffsetSeconds = local.fields.tm_gmtoff;
    return local;
}

std::string IsoTimeText(const LocalTime& time)
{
    const std::tm& t = time.fields;
    const long offset = std::labs(time.utcOffsetSeconds) / 60;
    return Digits(t.tm_year + 1900, 4) + '-' + Digits(t.tm_mon + 1, 2) + '-' + Digits(t.tm_mday, 2)
        + 'T' + Digits(t.tm_hour, 2) + ':' + Digits(t.tm_min, 2) + ':' + Digits(t.tm_sec, 2)
        + (time.utcOffsetSeconds < 0 ? '-' : '+') + Digits(static_cast<int>(offset / 60), 2) + ':'
        + Digits(static_cast<int>(offset % 60), 2);
}

std::string FleetResultText(FleetResult result, Language language)
{
    switch (result) {
    case FleetResult::kWritten:
        return Text(kTextFleetWritten, language);
    case FleetResult::kSame:
        return Text(kTextFleetSame, language);
    case FleetResult::kMatches:
        return Text(kTextFleetMatches, language);
    case FleetResult::kDiffers:
        return Text(kTextFleetDiffers, language);
    case FleetResult::kFailed:
        break;
    }
    return Text(kTextFleetFailed, language);
}

std::string FleetLogLine(const FleetLogEntry& entry)
{
    const FleetUnitReport& report = entry.report;
    return JoinCsvRecord({ IsoTimeText(entry.ended), entry.port, std::to_string(entry.unit),
                             HexIdentity(report.identity), FleetResultName(report.result),
                             std::to_string(report.changes), report.verified ? "yes" : "no",
                             SecondsText(entry.seconds), entry.backup, report.detail },
        kCsvComma);
}

std::string FleetBackupName(const LocalTime& time, const std::string& port, int unit)
{
    // The port's last path element names it well enough: ttyUSB0, COM3.
    std::string name
        = port.substr(port.find_last_of('/') == std::string::npos ? 0 : port.find_last_of('/') + 1);
    std::replace_if(
        name.begin(), name.end(),
        [](char c) {
            return !(std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_');
        },
        '-');
    const std::string base = CompactTime(time) + '-' + (name.empty() ? "port" : name);
    return (unit > 0 ? base + "-unit" + std::to_string(unit) : base) + ".dat";
}

std::string FleetLogName(const LocalTime& time)
{
    return "zq614-fleet-" + CompactTime(time) + ".csv";
}

std::string FleetBackupFolder(const std::string& log)
{
    const std::size_t slash = log.find_last_of('/');
    const std::size_t dot = log.find_last_of('.');
    const bool extension = dot != std::string::npos && (slash == std::string::npos || dot > slash);
    return (extension ? log.substr(0, dot) : log) + "-backups";
}

void FleetTally::Count(FleetResult result)
{
    switch (result) {
    case FleetResult::kWritten:
        ++written;
        break;
    case FleetResult::kSame:
        ++same;
        break;
    case FleetResult::kFailed:
        ++failed;
        break;
    case FleetResult::kMatches:
        ++matches;
        break;
    case FleetResult::kDiffers:
        ++differs;
        break;
    }
}

std::string FleetSummary(const FleetTally& tally, bool audit, double seconds, Language language)
{
    if (language == Language::kChinese) {
        const FleetResult first = audit ? FleetResult::kMatches : FleetResult::kWritten;
        const FleetResult second = audit ? FleetResult::kDiffers : FleetResult::kSame;
        return FormatText(kTextFleetSummary, language,
            { FleetResultText(first, language),
                std::to_string(audit ? tally.matches : tally.written),
                FleetResultText(second, language),
                std::to_string(audit ? tally.differs : tally.same),
                FleetResultText(FleetResult::kFailed, language), std::to_string(tally.failed),
                SecondsText(seconds) });
    }
    const std::string counts = audit
        ? std::to_string(tally.matches) + " match, " + std::to_string(tally.differs) + " differ, "
        : std::to_string(tally.written) + " written, " + std::to_string(tally.same) + " same, ";
    return counts + std::to_string(tally.failed) + " failed in " + SecondsText(seconds) + " s";
}
