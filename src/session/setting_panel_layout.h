// The optional features panel's arrangement, the same in the window and the
// page: three columns of four lists, top to bottom. The last list of the last
// column, Revert CH., takes the whole row under the column (the window draws
// it wider than the lists above it). The two timers stand in a column of
// their own after them.
#pragma once

#include "core/settings.h"

#include <array>

using SettingColumn = std::array<Settings::List, 4>;

inline constexpr std::array<SettingColumn, 3> kSettingColumns = { {
    { Settings::List::kTot, Settings::List::kSqLevel, Settings::List::kBeep,
        Settings::List::kBatterySave },
    { Settings::List::kTotPreAlert, Settings::List::kVoxGain, Settings::List::kVoxDelay,
        Settings::List::kVoxInhibit },
    { Settings::List::kVoiceAnnounce, Settings::List::kPriority, Settings::List::kPriorityChannel,
        Settings::List::kRevertChannel },
} };

// Every list stands in the panel once.
constexpr bool PlacesEveryListOnce()
{
    std::array<int, std::size(Settings::kLists)> placed {};
    for (const SettingColumn& column : kSettingColumns)
        for (const Settings::List list : column)
            ++placed[static_cast<std::size_t>(list)];
    for (const int count : placed)
        if (count != 1)
            return false;
    return true;
}
static_assert(PlacesEveryListOnce());
