/*
 * Maps the twelve option lists and two spinners onto image bytes by index. kListFields gives each
 * list its label text and address. SettingListItems and RevertListItems build item texts in
 * position order. The Shown/Store pairs convert between stored bytes and positions. These helpers
 * work on raw indices, so the order of the item texts has to match the stored values.
 */
#include "settings_binding.h"

#include "freq_codec.h"
#include "text_ids.h"
#include "text_table.h"

#include <algorithm>

namespace {

// Priority positions as RevertListItems receives them, in the order of the kSetPriority items.
constexpr int kPriorityOff = 0;
constexpr int kPriorityFixed = 1;
constexpr int kPrioritySelected = 2;

struct ListField {
    int label; // text number
    std::size_t address;
    int highest; // a stored value above this shows as position 0
};

// Lists 0-9 and 11 store their position at one address; TOT stores position + 1.
constexpr ListField kListFields[kSettingLists] = {
    { 1159, kTotAddr, 40 },
    { 1161, kSqLevelAddr, 10 },
    { 1165, kBeepAddr, 0 },
    { 1160, kTotPreAlertAddr, 10 },
    { 1164, kBatterySaveAddr, 1 },
    { 1163, kVoiceAnnounceAddr, 2 },
    { 1173, kVoxGainAddr, 2 },
    { 1174, kVoxDelayAddr, 5 },
    { 1177, kVoxInhibitAddr, 1 },
    { 1203, kPriorityAddr, 2 },
    { 1204, kPriorityChannelAddr, kChannelCount },
    { 1207, kRevertChannelAddr, 3 },
};

constexpr int kSpinnerLabels[kSettingSpinners] = { 1208, 1209 };
constexpr std::size_t kSpinnerAddrs[kSettingSpinners] = { kDropoutDelayAddr, kTxDwellAddr };

// Decimal texts from first to last inclusive; Numbers(15, 600, 15) gives 40 items, one per TOT
// byte 1-40.
std::vector<std::string> Numbers(int first, int last, int step = 1)
{
    std::vector<std::string> items;
    for (int n = first; n <= last; n += step)
        items.push_back(std::to_string(n));
    return items;
}

std::vector<std::string> OffOn() { return { GetText(kTextOff), GetText(kTextOn) }; }

} // namespace

int SettingListLabel(int index) { return kListFields[index].label; }
int SettingSpinnerLabel(int index) { return kSpinnerLabels[index]; }

std::vector<std::string> SettingListItems(int index)
{
    switch (index) {
    case kSetTot:
        return Numbers(15, 600, 15);
    case kSetSqLevel:
        return Numbers(0, 9);
    case kSetTotPreAlert: {
        std::vector<std::string> items = Numbers(1, 10);
        // Off is placed at position 0, so positions 1-10 equal the seconds they show.
        items.insert(items.begin(), GetText(kTextOff));
        return items;
    }
    case kSetVoiceAnnounce:
        return { GetText(kTextOff), GetText(kTextChinese), GetText(kTextEnglish) };
    case kSetVoxGain:
        return { GetText(kTextOff), "1", "2" };
    case kSetVoxDelay:
        return { "0.3", "0.5", "1", "1.5", "2", "3" };
    case kSetPriority:
        return { GetText(kTextOff), GetText(kTextFixed), GetText(kTextSelected) };
    case kSetBeep:
    case kSetBatterySave:
    case kSetVoxInhibit:
        return OffOn();
    // Priority CH. and Revert CH. get no items here.
    default:
        return {};
    }
}

std::vector<std::string> RevertListItems(int priorityPosition)
{
    switch (priorityPosition) {
    case kPriorityOff:
        return { GetText(kTextSelected), GetText(kTextSelectedTalkBack) };
    case kPriorityFixed:
        return { GetText(kTextSelected), GetText(kTextSelectedTalkBack), GetText(kTextPriority),
            GetText(kTextPriorityTalkBack) };
    case kPrioritySelected:
        return { GetText(kTextPriority), GetText(kTextPriorityTalkBack) };
    default:
        return {};
    }
}

// TOT reads bytes 1-40 as byte - 1 and anything else as 0. Beep reads any nonzero byte as 1. Other
// lists read a byte above highest as 0 and otherwise the byte itself, so SQ Level 10 stays 10.
int ShownSettingPosition(const E2prom& image, int index)
{
    const ListField& field = kListFields[index];
    const int value = image[field.address];
    if (index == kSetTot)
        return value >= 1 && value <= field.highest ? value - 1 : 0;
    if (index == kSetBeep)
        return value == 0 ? 0 : 1;
    return value > field.highest ? 0 : value;
}

void StoreSettingPosition(E2prom& image, int index, int position)
{
    if (position < 0)
        return;
    // TOT position 0 is stored as 1, reversing the shift in ShownSettingPosition.
    const int value = index == kSetTot ? position + 1 : position;
    image[kListFields[index].address] = static_cast<std::uint8_t>(value);
}

std::optional<int> ShownPriorityChannel(const E2prom& image)
{
    const int channel = image[kPriorityChannelAddr];
    // A stored channel that is out of range or empty selects nothing.
    if (channel < 1 || channel > kChannelCount || GetFreq(image, channel, "Rx").empty())
        return std::nullopt;
    return channel;
}

void StorePriorityChannel(E2prom& image, std::optional<int> channel)
{
    // Writes the channel as given, without a range check.
    image[kPriorityChannelAddr] = channel ? static_cast<std::uint8_t>(*channel) : kErased;
}

int ShownSpinnerValue(const E2prom& image, int index)
{
    const std::size_t address = kSpinnerAddrs[index];
    // Low byte first: 0x2C, 0x01 reads as 300, and larger stored values are capped at kSpinnerMax.
    const int value = image[address] | image[address + 1] << 8;
    return std::min(value, kSpinnerMax);
}

void StoreSpinnerValue(E2prom& image, int index, int value)
{
    const std::size_t address = kSpinnerAddrs[index];
    // Clamped to 16 bits before splitting into the low byte (stored % 256) and the high byte
    // (stored / 256), so a negative value stores 0.
    const auto stored = static_cast<unsigned>(std::clamp(value, 0, 0xFFFF));
    image[address] = static_cast<std::uint8_t>(stored % 256);
    image[address + 1] = static_cast<std::uint8_t>(stored / 256);
}
