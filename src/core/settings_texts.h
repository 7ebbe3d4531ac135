// What the optional features panel shows of each list and timer, in a
// language, so that a view binds to them all the same way: it shows the label,
// the items and the selected position, and hands a chosen position back to
// the Document (ChooseSetting, SetTimer).
#pragma once

#include "language.h"
#include "settings.h"

#include <optional>
#include <string>
#include <vector>

struct SettingListView {
    std::string label;
    std::vector<std::string> items;
    std::optional<int> selected;
    bool enabled = true; // Priority CH. is chosen only while Priority is Fixed
};

// `programmed` are the programmed channels (the Priority CH. items).
SettingListView ViewSettingList(const Settings& settings, Settings::List list,
    const std::vector<int>& programmed, Language language);

// The text of the list's selected item; nothing while it has no selection.
std::optional<std::string> SelectedItem(const SettingListView& list);

std::string SettingTimerLabel(Settings::Timer timer, Language language);
