/*
 * Holds the panel as item texts with selected positions and leaves the image conversions to the
 * settings_binding functions. Setup builds the texts. Select is the path for list selections and
 * reruns ApplyPriority when Priority changes. Refresh and Store walk the lists in order, with
 * Priority before Revert CH. Priority CH. items are channel-number texts matched by text, so its
 * selection follows the channel rather than its position.
 */
#include "settings_panel.h"

#include "settings_binding.h"

#include <algorithm>

std::string SettingListState::SelectedText() const
{
    // Returns empty for -1 and for any index outside the items.
    return selected >= 0 && selected < static_cast<int>(items.size()) ? items[selected]
                                                                      : std::string();
}

void SettingsPanel::Setup(const std::array<bool, kChannelCount + 1>& programmed)
{
    // Item texts are replaced in place, so the selections survive a change of
    // language.
    for (int index = kSetTot; index <= kSetPriority; ++index)
        m_lists[index].items = SettingListItems(index);
    // This rebuild also clears the Priority CH. selection.
    FillPriorityChannels(programmed);
    const int priority = m_lists[kSetPriority].selected;
    // Revert CH. items follow the selected Priority; while no Priority is selected they are left
    // as they are.
    if (priority >= 0)
        m_lists[kSetRevertChannel].items = RevertListItems(priority);
}

bool SettingsPanel::Select(int index, int position)
{
    // at() throws for an index outside 0-11.
    SettingListState& list = m_lists.at(index);
    if (position < 0 || position >= static_cast<int>(list.items.size()))
        return false;
    // Selecting the already selected Priority keeps the Revert CH. list and choice as they are.
    const bool changed = list.selected != position;
    list.selected = position;
    if (index == kSetPriority && changed)
        ApplyPriority();
    return true;
}

void SettingsPanel::SetSpinner(int index, int value)
{
    m_spinners.at(index) = std::clamp(value, 0, kSpinnerMax);
}

// Priority decides whether a priority channel can be chosen and which revert
// choices exist; the revert choice keeps its text when the new list has it.
void SettingsPanel::ApplyPriority()
{
    const int priority = m_lists[kSetPriority].selected;
    SettingListState& revert = m_lists[kSetRevertChannel];
    const std::string previous = revert.SelectedText();
    // Priority CH. can be chosen only under Fixed, position 1.
    m_lists[kSetPriorityChannel].enabled = priority == 1;
    revert.items = RevertListItems(priority);
    const auto found = std::find(revert.items.begin(), revert.items.end(), previous);
    // Going from Fixed to Selected with Priority TalkBack selected finds that text at position 1;
    // a text the new list lacks falls back to position 0.
    revert.selected
        = found != revert.items.end() ? static_cast<int>(found - revert.items.begin()) : 0;
}

void SettingsPanel::FillPriorityChannels(const std::array<bool, kChannelCount + 1>& programmed)
{
    SettingListState& list = m_lists[kSetPriorityChannel];
    list.items.clear();
    list.selected = -1;
    // Index 0 is skipped, and channels are added in ascending order, which AddPriorityChannel
    // relies on.
    for (int channel = 1; channel <= kChannelCount; ++channel)
        if (programmed[channel])
            list.items.push_back(std::to_string(channel));
}

// The list is built ascending and only these two calls change it, so the
// first item not below n is where n belongs.
void SettingsPanel::AddPriorityChannel(int channel)
{
    SettingListState& list = m_lists[kSetPriorityChannel];
    auto place = list.items.begin();
    // Finds the first item not below channel; items 2, 5, 9 and channel 3 give place 1.
    while (place != list.items.end() && std::stoi(*place) < channel)
        ++place;
    if (place != list.items.end() && std::stoi(*place) == channel)
        return;
    const int position = static_cast<int>(place - list.items.begin());
    list.items.insert(place, std::to_string(channel));
    // An insert at or before the selection shifts it up by one: with 5 selected at 1, it moves to
    // 2 and still shows 5.
    if (list.selected >= position)
        ++list.selected;
}

void SettingsPanel::RemovePriorityChannel(int channel)
{
    SettingListState& list = m_lists[kSetPriorityChannel];
    const std::string text = std::to_string(channel);
    // Walking backward lets erase run without moving the positions still to visit, and it removes
    // every copy of the text.
    for (int position = static_cast<int>(list.items.size()) - 1; position >= 0; --position) {
        if (list.items[static_cast<std::size_t>(position)] != text)
            continue;
        list.items.erase(list.items.begin() + position);
        if (list.selected == position)
            list.selected = -1;
        else if (list.selected > position)
            --list.selected;
    }
}

void SettingsPanel::Refresh(
    const E2prom& image, const std::array<bool, kChannelCount + 1>& programmed)
{
    // Rebuilding first means the match below uses the current programmed channels and starts
    // without a selection.
    FillPriorityChannels(programmed);
    // A position the list does not have leaves the list as it was.
    for (int index = kSetTot; index <= kSetPriority; ++index)
        Select(index, ShownSettingPosition(image, index));
    SettingListState& priorityChannel = m_lists[kSetPriorityChannel];
    const std::optional<int> channel = ShownPriorityChannel(image);
    // Matched by text because the stored value is a channel number, not a position.
    const auto found = channel ? std::find(priorityChannel.items.begin(),
                           priorityChannel.items.end(), std::to_string(*channel))
                               : priorityChannel.items.end();
    priorityChannel.selected = found != priorityChannel.items.end()
        ? static_cast<int>(found - priorityChannel.items.begin())
        : -1;
    // Selected after Priority, so the byte is taken as a position among the new items; a failed
    // selection keeps what ApplyPriority chose.
    Select(kSetRevertChannel, ShownSettingPosition(image, kSetRevertChannel));
    for (int index = 0; index < kSettingSpinners; ++index)
        SetSpinner(index, ShownSpinnerValue(image, index));
}

void SettingsPanel::Store(E2prom& image) const
{
    for (int index = kSetTot; index <= kSetPriority; ++index)
        StoreSettingPosition(image, index, m_lists[index].selected);
    // The selected text is parsed back to a channel number; an empty text stores no channel.
    const std::string channel = m_lists[kSetPriorityChannel].SelectedText();
    StorePriorityChannel(
        image, channel.empty() ? std::nullopt : std::optional<int>(std::stoi(channel)));
    StoreSettingPosition(image, kSetRevertChannel, m_lists[kSetRevertChannel].selected);
    for (int index = 0; index < kSettingSpinners; ++index)
        StoreSpinnerValue(image, index, m_spinners[index]);
}
