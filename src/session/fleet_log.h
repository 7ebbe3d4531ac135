// The fleet's log: a CSV file with one line per unit, written as each unit
// ends, the names of the backups of the radios' memories, and the summary
// at the end. The same for the command line, the window and the page.
#pragma once

#include "session/fleet_unit.h"

#include <ctime>
#include <string>

// "time,port,unit,identity,result,changes,verified,seconds,backup,detail"
std::string FleetLogHeader();

// A moment as local time: the calendar fields and the offset from UTC.
struct LocalTime {
    std::tm fields {};
    long utcOffsetSeconds = 0;
};

LocalTime LocalTimeOf(std::time_t time);

// "2026-12-18T14:03:09+01:00"
std::string IsoTimeText(const LocalTime& time);

struct FleetLogEntry {
    LocalTime ended;
    std::string port; // as the user named it
    int unit = 0; // from 1, in the order the units end
    FleetUnitReport report;
    double seconds = 0;
    std::string backup; // the backup's path; empty when nothing was read
};

// The radio's enquiry reply as the log gives it: "5A51363134".
std::string HexIdentity(const CloneBytes& bytes);

// A unit's result as the fleet dialogs' tables word it ("written", "same").
std::string FleetResultText(FleetResult result, Language language);

// One line of the log, without its line end; fields quoted as CSV needs.
std::string FleetLogLine(const FleetLogEntry& entry);

// The backup's file name: "20261218-140309-ttyUSB0-unit3.dat", the port's
// characters that do not belong in a file name as '-'; unit 0, a unit that
// has not ended yet, has no "-unit" part.
std::string FleetBackupName(const LocalTime& time, const std::string& port, int unit);

// The default log's file name: "zq614-fleet-20261218-140309.csv".
std::string FleetLogName(const LocalTime& time);

// The backups' folder beside the log `log`: "LOG-backups" for "LOG.csv".
std::string FleetBackupFolder(const std::string& log);

// How many units ended each way.
struct FleetTally {
    int written = 0;
    int same = 0;
    int failed = 0;
    int matches = 0;
    int differs = 0;

    void Count(FleetResult result);
    // Units written or found the same: those a --count counts.
    int Done() const { return written + same; }
};

// "3 written, 1 same, 0 failed in 52.3 s" (an audit: "3 match, 1 differ,
// 0 failed in 20.1 s"); in Chinese with the results' words of the tables.
std::string FleetSummary(const FleetTally& tally, bool audit, double seconds, Language language);
