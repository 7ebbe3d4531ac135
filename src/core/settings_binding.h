// The optional features: their item lists, which position a list shows for
// given image bytes, and how a position is stored back. Texts follow the
// current language.
#pragma once

#include "e2prom.h"

#include <optional>
#include <string>
#include <vector>

enum SettingList {
    kSetTot = 0,
    kSetSqLevel = 1,
    kSetBeep = 2,
    kSetTotPreAlert = 3,
    kSetBatterySave = 4,
    kSetVoiceAnnounce = 5,
    kSetVoxGain = 6,
    kSetVoxDelay = 7,
    kSetVoxInhibit = 8,
    kSetPriority = 9,
    kSetPriorityChannel = 10,
    kSetRevertChannel = 11,
};
constexpr int kSettingLists = 12;

enum SettingSpinner {
    kSpinDropoutDelay = 0,
    kSpinTxDwell = 1,
};
constexpr int kSettingSpinners = 2;
constexpr int kSpinnerMax = 300;

// Text number of the label of list `index` (0-11) and of spinner `index` (0-1).
int SettingListLabel(int index);
int SettingSpinnerLabel(int index);

// Items of the fixed lists 0-9. Lists 10 and 11 are built from the channels
// and from the Priority position instead.
std::vector<std::string> SettingListItems(int index);

// Revert CH. items for a Priority position (0 Off, 1 Fixed, 2 Selected).
std::vector<std::string> RevertListItems(int priorityPosition);

// Position that a refresh selects in list `index` (0-9 or 11). The position
// may lie beyond the list's items (SQ Level 10, Revert CH. 2 with two items):
// the refresh step then fails and the list keeps its selection.
int ShownSettingPosition(const E2prom& image, int index);

// Stores a list position; a list without a selection (-1) leaves its byte as
// it was.
void StoreSettingPosition(E2prom& image, int index, int position);

// Priority CH. that a refresh selects, or nothing when the stored channel is
// none, above 16 or has no receive frequency.
std::optional<int> ShownPriorityChannel(const E2prom& image);
void StorePriorityChannel(E2prom& image, std::optional<int> channel);

// Spinner value that a refresh shows: the stored 16 bits, at most 300.
int ShownSpinnerValue(const E2prom& image, int index);
void StoreSpinnerValue(E2prom& image, int index, int value);
