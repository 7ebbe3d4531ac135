/*
 * Converts between image bytes and a Settings value by way of list positions. SettingItemCount and
 * SettingPosition describe each list the way a view indexes it, and SelectSettingPosition writes a
 * position back into the matching field. ReadSettings and WriteSettings run these list by list
 * against fixed addresses. Reading starts from the previously shown Settings, so a byte whose
 * position a list lacks leaves that field as it was. Revert CH. is held as a position within
 * RevertChoices of the current Priority, so Priority has to be settled before Revert CH. is read.
 */
#include "settings.h"

#include "channel.h"
#include "memory_map.h"

#include <algorithm>
#include <iterator>

namespace {

using List = Settings::List;

// TOT position p stands for 15 * (p + 1) seconds, so positions 0-39 cover 15-600 s.
constexpr int kTotStep = 15; // seconds per TOT position
constexpr int kTotPositions = 40;
// VOX Delay values in position order; position 2 is 10 tenths, one second.
constexpr int kVoxDelayTenths[] = { 3, 5, 10, 15, 20, 30 };
// Written to the Priority CH. byte when no valid channel is set.
constexpr std::uint8_t kNoChannel = 0xFF;

// Where a list stores its position, and the highest stored value it knows:
// a value above it shows as the first item.
struct StoredList {
    List list;
    std::size_t address;
    int highest;
};

// TOT and Beep store differently and are read on their own.
constexpr StoredList kStoredLists[] = {
    { List::kSqLevel, kSqLevelAddress, 10 },
    { List::kTotPreAlert, kTotPreAlertAddress, 10 },
    { List::kBatterySave, kBatterySaveAddress, 1 },
    { List::kVoiceAnnounce, kVoiceAnnounceAddress, 2 },
    { List::kVoxGain, kVoxGainAddress, 2 },
    { List::kVoxDelay, kVoxDelayAddress, 5 },
    { List::kVoxInhibit, kVoxInhibitAddress, 1 },
    { List::kPriority, kPriorityAddress, 2 },
};

// The highest Revert CH. byte that ReadSettings tries. Higher bytes read as position 0, and 2 or 3
// fail while Priority offers only two choices.
constexpr int kRevertHighest = 3;

// Position of the first item equal to value, or nothing when value is unset or not among the
// items.
template <typename T>
std::optional<int> IndexOf(const std::vector<T>& items, const std::optional<T>& value)
{
    if (!value)
        return std::nullopt;
    const auto found = std::find(items.begin(), items.end(), *value);
    if (found == items.end())
        return std::nullopt;
    return static_cast<int>(found - items.begin());
}

// Uses the enumerator's underlying value as the position, so the enum order has to match the list
// order.
template <typename Enum> std::optional<int> EnumPosition(const std::optional<Enum>& value)
{
    if (!value)
        return std::nullopt;
    return static_cast<int>(*value);
}

std::optional<int> BoolPosition(const std::optional<bool>& value)
{
    if (!value)
        return std::nullopt;
    return *value ? 1 : 0;
}

// A value within [0, count), or nothing.
std::optional<int> Within(const std::optional<int>& position, int count)
{
    if (!position || *position < 0 || *position >= count)
        return std::nullopt;
    return position;
}

// Only whole multiples of 15 map to a position. 45 s gives 45 / 15 - 1 = 2; 50 s gives nothing,
// and so do 0 s (which gives -1) and 615 s (which gives 40).
std::optional<int> TotPosition(const std::optional<int>& seconds)
{
    if (!seconds || *seconds % kTotStep != 0)
        return std::nullopt;
    return Within(*seconds / kTotStep - 1, kTotPositions);
}

// Copies the delay table into a vector so that IndexOf can search it.
std::vector<int> VoxDelays() { return { std::begin(kVoxDelayTenths), std::end(kVoxDelayTenths) }; }

// A new Priority offers other Revert CH. choices: the choice stays where it
// is offered, otherwise the first is taken.
void ApplyPriority(Settings& settings)
{
    // RevertChoices always returns two or four choices, so front() exists. The caller sets
    // priority before this runs.
    const std::vector<RevertChannel> choices = RevertChoices(*settings.priority);
    if (!IndexOf(choices, settings.revertChannel))
        settings.revertChannel = choices.front();
}

// Little-endian 16-bit read: bytes 0x2C then 0x01 give 0x012C = 300.
int Value16(const MemoryImage& image, std::size_t address)
{
    return image[address] | image[address + 1] << 8;
}

// Low byte first, the inverse of Value16; WriteSettings clamps to 0-300 before calling, so the
// high byte fits.
void Write16(MemoryImage& image, std::size_t address, int value)
{
    image[address] = static_cast<std::uint8_t>(value & 0xFF);
    image[address + 1] = static_cast<std::uint8_t>(value >> 8);
}

// Each timer has its own two-byte field; any timer other than Dropout Delay uses the TX Dwell
// address.
std::size_t TimerAddress(Settings::Timer timer)
{
    return timer == Settings::Timer::kDropoutDelay ? kDropoutDelayAddress : kTxDwellAddress;
}

} // namespace

// Compares all fourteen members; an unset optional equals only another unset one.
bool operator==(const Settings& left, const Settings& right)
{
    return left.totSeconds == right.totSeconds && left.sqLevel == right.sqLevel
        && left.beep == right.beep && left.totPreAlertSeconds == right.totPreAlertSeconds
        && left.batterySave == right.batterySave && left.voiceAnnounce == right.voiceAnnounce
        && left.voxGain == right.voxGain && left.voxDelayTenths == right.voxDelayTenths
        && left.voxInhibit == right.voxInhibit && left.priority == right.priority
        && left.priorityChannel == right.priorityChannel
        && left.revertChannel == right.revertChannel
        && left.dropoutDelaySeconds == right.dropoutDelaySeconds
        && left.txDwellSeconds == right.txDwellSeconds;
}

bool operator!=(const Settings& left, const Settings& right) { return !(left == right); }

// Choices in position order. kSelected, and any value outside the three enumerators, falls through
// to the last return.
std::vector<RevertChannel> RevertChoices(PriorityScan priority)
{
    switch (priority) {
    case PriorityScan::kOff:
        return { RevertChannel::kSelected, RevertChannel::kSelectedTalkBack };
    case PriorityScan::kFixed:
        return { RevertChannel::kSelected, RevertChannel::kSelectedTalkBack,
            RevertChannel::kPriority, RevertChannel::kPriorityTalkBack };
    case PriorityScan::kSelected:
        break;
    }
    return { RevertChannel::kPriority, RevertChannel::kPriorityTalkBack };
}

// Counts are fixed except for two lists: Priority CH. has one item per programmed channel, and
// Revert CH. depends on the current Priority.
int SettingItemCount(const Settings& settings, List list, const std::vector<int>& programmed)
{
    switch (list) {
    case List::kTot:
        return kTotPositions;
    case List::kSqLevel:
        return 10;
    case List::kTotPreAlert:
        return 11;
    case List::kVoiceAnnounce:
    case List::kVoxGain:
    case List::kPriority:
        return 3;
    case List::kVoxDelay:
        return static_cast<int>(std::size(kVoxDelayTenths));
    case List::kBeep:
    case List::kBatterySave:
    case List::kVoxInhibit:
        return 2;
    case List::kPriorityChannel:
        return static_cast<int>(programmed.size());
    case List::kRevertChannel:
        break;
    }
    // Without a Priority, Revert CH. has no items, so every Revert CH. selection is refused until
    // Priority is set.
    return settings.priority ? static_cast<int>(RevertChoices(*settings.priority).size()) : 0;
}

// Gives each field's position, or nothing when the field is unset or matches no item; sqLevel 10,
// for example, gives nothing because the count is 10.
std::optional<int> SettingPosition(
    const Settings& settings, List list, const std::vector<int>& programmed)
{
    // Computed for every list, but only the lists checked through Within use it.
    const int count = SettingItemCount(settings, list, programmed);
    switch (list) {
    case List::kTot:
        return TotPosition(settings.totSeconds);
    case List::kSqLevel:
        return Within(settings.sqLevel, count);
    case List::kBeep:
        return BoolPosition(settings.beep);
    case List::kTotPreAlert:
        return Within(settings.totPreAlertSeconds, count);
    case List::kBatterySave:
        return BoolPosition(settings.batterySave);
    case List::kVoiceAnnounce:
        return EnumPosition(settings.voiceAnnounce);
    case List::kVoxGain:
        return Within(settings.voxGain, count);
    case List::kVoxDelay:
        return IndexOf(VoxDelays(), settings.voxDelayTenths);
    case List::kVoxInhibit:
        return BoolPosition(settings.voxInhibit);
    case List::kPriority:
        return EnumPosition(settings.priority);
    case List::kPriorityChannel:
        return IndexOf(programmed, settings.priorityChannel);
    case List::kRevertChannel:
        break;
    }
    if (!settings.priority)
        return std::nullopt;
    // The same RevertChannel sits at different positions: kPriority is 2 under Fixed and 0 under
    // Selected.
    return IndexOf(RevertChoices(*settings.priority), settings.revertChannel);
}

bool SelectSettingPosition(
    Settings& settings, List list, int position, const std::vector<int>& programmed)
{
    // Checking against SettingItemCount first lets each case below index its table without further
    // checks.
    if (position < 0 || position >= SettingItemCount(settings, list, programmed))
        return false;
    const auto index = static_cast<std::size_t>(position);
    switch (list) {
    case List::kTot:
        // Position 0 gives 15 s and position 39 gives 600 s.
        settings.totSeconds = kTotStep * (position + 1);
        break;
    case List::kSqLevel:
        settings.sqLevel = position;
        break;
    case List::kBeep:
        // In the two-item Off/On lists, only position 1 means on.
        settings.beep = position == 1;
        break;
    case List::kTotPreAlert:
        settings.totPreAlertSeconds = position;
        break;
    case List::kBatterySave:
        settings.batterySave = position == 1;
        break;
    case List::kVoiceAnnounce:
        // The count check allows only 0-2, which match the three enumerators.
        settings.voiceAnnounce = static_cast<VoiceAnnounce>(position);
        break;
    case List::kVoxGain:
        settings.voxGain = position;
        break;
    case List::kVoxDelay:
        settings.voxDelayTenths = kVoxDelayTenths[index];
        break;
    case List::kVoxInhibit:
        settings.voxInhibit = position == 1;
        break;
    case List::kPriority: {
        const auto priority = static_cast<PriorityScan>(position);
        // Selecting the current Priority again leaves Revert CH. untouched. A different Priority
        // may move it: Fixed with kPriority, changed to Off, gives kSelected.
        const bool changed = settings.priority != priority;
        settings.priority = priority;
        if (changed)
            ApplyPriority(settings);
        break;
    }
    case List::kPriorityChannel:
        // Stores the channel number itself, not its position in programmed.
        settings.priorityChannel = programmed[index];
        break;
    case List::kRevertChannel:
        // Reached only with a Priority set: without one the count is 0, and the range check above
        // has already returned false.
        settings.revertChannel = RevertChoices(*settings.priority)[index];
        break;
    }
    return true;
}

int TimerSeconds(const Settings& settings, Settings::Timer timer)
{
    return timer == Settings::Timer::kDropoutDelay ? settings.dropoutDelaySeconds
                                                   : settings.txDwellSeconds;
}

void SetTimerSeconds(Settings& settings, Settings::Timer timer, int seconds)
{
    (timer == Settings::Timer::kDropoutDelay ? settings.dropoutDelaySeconds
                                             : settings.txDwellSeconds)
        = seconds;
}

Settings ReadSettings(const MemoryImage& image, const Settings& shownBefore)
{
    // The programmed channels come from the same image, so Priority CH. is checked against the
    // channels stored with it.
    const std::vector<int> programmed = ListProgrammedChannels(image);
    Settings shown = shownBefore;
    // A selection fails where the list lacks the position; the list keeps
    // what it showed. The order matters: Priority before Revert CH.
    const int tot = image[kTotAddress];
    // A TOT byte of 1-40 selects position byte - 1; 0 or anything above 40 selects position 0,
    // which is 15 s.
    SelectSettingPosition(
        shown, List::kTot, tot >= 1 && tot <= kTotPositions ? tot - 1 : 0, programmed);
    // Any nonzero Beep byte reads as on.
    SelectSettingPosition(shown, List::kBeep, image[kBeepAddress] == 0 ? 0 : 1, programmed);
    for (const StoredList& stored : kStoredLists) {
        const int value = image[stored.address];
        // Bytes above highest become position 0. Bytes within highest but beyond the list, such as
        // SQ Level 10, make the selection fail and keep the shown value. Priority is in this
        // table, so a changed Priority has already reset Revert CH. before its byte is read.
        SelectSettingPosition(shown, stored.list, value > stored.highest ? 0 : value, programmed);
    }
    const int channel = image[kPriorityChannelAddress];
    // Assigned directly rather than selected, so a stored channel that is not programmed clears
    // Priority CH. instead of keeping the old one.
    shown.priorityChannel
        = std::find(programmed.begin(), programmed.end(), channel) != programmed.end()
        ? std::optional<int>(channel)
        : std::nullopt;
    const int revert = image[kRevertChannelAddress];
    // Runs after Priority, so the byte is read against the new choices; 2 or 3 under a two-choice
    // Priority fails and leaves what ApplyPriority chose.
    SelectSettingPosition(
        shown, List::kRevertChannel, revert > kRevertHighest ? 0 : revert, programmed);
    // The 16-bit values are never negative, so only the upper bound of 300 is applied.
    for (Settings::Timer timer : Settings::kTimers)
        SetTimerSeconds(
            shown, timer, std::min(Value16(image, TimerAddress(timer)), Settings::kTimerMaximum));
    return shown;
}

void WriteSettings(MemoryImage& image, const Settings& settings)
{
    // Positions of every list but Priority CH., which is stored as its channel.
    const std::vector<int> noChannels;
    // An empty channel list is enough here: Priority CH. is written from its field, and no other
    // position depends on programmed. TOT is stored as position + 1, so 15 s is byte 1; an unset
    // or off-step TOT leaves its byte.
    if (const auto tot = SettingPosition(settings, List::kTot, noChannels))
        image[kTotAddress] = static_cast<std::uint8_t>(*tot + 1);
    if (const auto beep = SettingPosition(settings, List::kBeep, noChannels))
        image[kBeepAddress] = static_cast<std::uint8_t>(*beep);
    for (const StoredList& stored : kStoredLists)
        if (const auto position = SettingPosition(settings, stored.list, noChannels))
            image[stored.address] = static_cast<std::uint8_t>(*position);
    const std::optional<int> channel = settings.priorityChannel;
    // Only a channel in 1..kZq614.channelCount is stored; an unset or out-of-range channel writes
    // kNoChannel.
    image[kPriorityChannelAddress] = channel && *channel >= 1 && *channel <= kZq614.channelCount
        ? static_cast<std::uint8_t>(*channel)
        : kNoChannel;
    // Nothing is written when Priority is unset or does not offer the current choice.
    if (const auto revert = SettingPosition(settings, List::kRevertChannel, noChannels))
        image[kRevertChannelAddress] = static_cast<std::uint8_t>(*revert);
    // Clamped to 0-300 before writing, so a timer set to 500 through SetTimerSeconds is stored as
    // 300.
    for (Settings::Timer timer : Settings::kTimers)
        Write16(image, TimerAddress(timer),
            std::clamp(TimerSeconds(settings, timer), 0, Settings::kTimerMaximum));
}
