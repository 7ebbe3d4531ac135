// The differences of two programmings as the command line prints them: one
// line each, or one JSON object with the keys and value types of show --json.
#pragma once

#include "core/language.h"
#include "core/shown_comparison.h"

#include <ostream>

// "CH 3  Rx Freq  439.12500 → 446.00625", "TOT[s]  60 → 180", ...; texts from
// the files are made printable.
void PrintDifferenceLines(
    const ShownDifferences& differences, Language language, std::ostream& out);

// {"same": bool, "channels": [...], "settings": [...], "message": [...]}:
// English setting names, the timers as numbers, no selection as null.
void PrintDifferencesJson(const ShownDifferences& differences, std::ostream& out);
