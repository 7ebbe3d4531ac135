// The optional features as the panel shows them: a value for each of its
// twelve lists (nothing while a list has no selection) and its two timers,
// read from and written to the image.
#pragma once

#include "memory_image.h"

#include <optional>
#include <vector>

enum class VoiceAnnounce { kOff, kChinese, kEnglish };
enum class PriorityScan { kOff, kFixed, kSelected };
enum class RevertChannel { kSelected, kSelectedTalkBack, kPriority, kPriorityTalkBack };

struct Settings {
    // The panel's lists and timers, in its order.
    enum class List {
        kTot,
        kSqLevel,
        kBeep,
        kTotPreAlert,
        kBatterySave,
        kVoiceAnnounce,
        kVoxGain,
        kVoxDelay,
        kVoxInhibit,
        kPriority,
        kPriorityChannel,
        kRevertChannel,
    };
    enum class Timer { kDropoutDelay, kTxDwell };

    static constexpr List kLists[] = { List::kTot, List::kSqLevel, List::kBeep, List::kTotPreAlert,
        List::kBatterySave, List::kVoiceAnnounce, List::kVoxGain, List::kVoxDelay,
        List::kVoxInhibit, List::kPriority, List::kPriorityChannel, List::kRevertChannel };
    static constexpr Timer kTimers[] = { Timer::kDropoutDelay, Timer::kTxDwell };
    static constexpr int kTimerMaximum = 300; // seconds

    std::optional<int> totSeconds; // 15-600 in steps of 15
    std::optional<int> sqLevel; // 0-9
    std::optional<bool> beep;
    std::optional<int> totPreAlertSeconds; // 0 (Off) or 1-10
    std::optional<bool> batterySave;
    std::optional<VoiceAnnounce> voiceAnnounce;
    std::optional<int> voxGain; // 0 (Off), 1 or 2
    std::optional<int> voxDelayTenths; // tenths of a second: 3, 5, 10, 15, 20 or 30
    std::optional<bool> voxInhibit;
    std::optional<PriorityScan> priority;
    std::optional<int> priorityChannel; // a programmed channel; chosen only while Fixed
    std::optional<RevertChannel> revertChannel; // one of RevertChoices(priority)
    int dropoutDelaySeconds = 0; // 0-300
    int txDwellSeconds = 0; // 0-300
};

bool operator==(const Settings& left, const Settings& right);
bool operator!=(const Settings& left, const Settings& right);

// The Revert CH. choices under a Priority: Off offers the two Selected ones,
// Fixed all four, Selected the two Priority ones. The image stores the
// position in this list, so one stored value names different choices.
std::vector<RevertChannel> RevertChoices(PriorityScan priority);

// The settings shown after refreshing a panel that showed `shownBefore` from
// the image. Each list is set on its own; a stored value above what a list
// knows shows as its first item, and a position the list lacks (SQ Level 10,
// Revert CH. 2 or 3 with two choices) keeps what the panel showed. A new
// Priority keeps the Revert CH. choice where the new choices have it and
// otherwise takes the first. Priority CH. shows only a programmed channel;
// the timers show at most 300. A fresh panel is Settings{}.
Settings ReadSettings(const MemoryImage& image, const Settings& shownBefore);

// Stores the settings as the panel does: a list without a value leaves its
// byte, Priority CH. without a channel is 0xFF, the timers low byte first.
void WriteSettings(MemoryImage& image, const Settings& settings);

// The lists by position, for a view. `programmed` are the programmed channels
// (Priority CH. offers them in ascending order).
int SettingItemCount(
    const Settings& settings, Settings::List list, const std::vector<int>& programmed);
std::optional<int> SettingPosition(
    const Settings& settings, Settings::List list, const std::vector<int>& programmed);
// Selects a position as a user does. A new Priority position chooses the
// Revert CH. as ReadSettings describes. Returns false, changing nothing, when
// the list has no such position.
bool SelectSettingPosition(
    Settings& settings, Settings::List list, int position, const std::vector<int>& programmed);

int TimerSeconds(const Settings& settings, Settings::Timer timer);
void SetTimerSeconds(Settings& settings, Settings::Timer timer, int seconds);
