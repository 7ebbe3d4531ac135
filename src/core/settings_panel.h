// The optional features panel without widgets: item lists with their
// selections, the Priority dependency and the two spinners, refreshed from and
// stored to an image by the step-by-step rule.
#pragma once

#include "e2prom.h"
#include "settings_binding.h"

#include <array>
#include <string>
#include <vector>

struct SettingListState {
    std::vector<std::string> items;
    int selected = -1; // -1: no selection
    bool enabled = true;

    // Text of the selected item, or empty.
    std::string SelectedText() const;
};

class SettingsPanel {
public:
    // Captions and items in the current language; `programmed` tells which
    // channels 1-16 have a receive frequency (index 0 unused).
    void Setup(const std::array<bool, kChannelCount + 1>& programmed);

    // Selects a position the way a user or a refresh does; returns false, with
    // nothing changed, when the list has no such item.
    bool Select(int index, int position);

    // Image -> panel, each step on its own.
    void Refresh(const E2prom& image, const std::array<bool, kChannelCount + 1>& programmed);
    // Panel -> image.
    void Store(E2prom& image) const;

    // Puts channel n into the Priority CH. list once, in its ascending place;
    // the selected item stays selected.
    void AddPriorityChannel(int channel);
    // Takes channel n out of the Priority CH. list; when it was the selected
    // item the list is left without a selection.
    void RemovePriorityChannel(int channel);

    const SettingListState& List(int index) const { return m_lists.at(index); }
    int Spinner(int index) const { return m_spinners.at(index); }
    void SetSpinner(int index, int value);

private:
    void ApplyPriority();
    void FillPriorityChannels(const std::array<bool, kChannelCount + 1>& programmed);

    std::array<SettingListState, kSettingLists> m_lists;
    std::array<int, kSettingSpinners> m_spinners {};
};
