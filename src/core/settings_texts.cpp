#include "settings_texts.h"

#include "text_ids.h"
#include "texts.h"

#include <iterator>

namespace {

using List = Settings::List;

constexpr int kListLabels[] = { kTextTot, kTextSqLevel, kTextBeep, kTextTotPreAlert,
    kTextBatterySave, kTextVoiceAnnounce, kTextVoxGain, kTextVoxDelay, kTextVoxInhibit,
    kTextPriorityScan, kTextPriorityChannel, kTextRevertChannel };
constexpr int kTimerLabels[] = { kTextDropoutDelay, kTextTxDwell };
static_assert(std::size(kListLabels) == std::size(Settings::kLists));

constexpr const char* kVoxDelayTexts[] = { "0.3", "0.5", "1", "1.5", "2", "3" };

std::vector<std::string> Numbers(int first, int last, int step = 1)
{
    std::vector<std::string> items;
    for (int number = first; number <= last; number += step)
        items.push_back(std::to_string(number));
    return items;
}

int RevertText(RevertChannel choice)
{
    switch (choice) {
    case RevertChannel::kSelected:
        return kTextSelected;
    case RevertChannel::kSelectedTalkBack:
        return kTextSelectedTalkBack;
    case RevertChannel::kPriority:
        return kTextPriority;
    case RevertChannel::kPriorityTalkBack:
        break;
    }
    return kTextPriorityTalkBack;
}

std::vector<std::string> Items(
    const Settings& settings, List list, const std::vector<int>& programmed, Language language)
{
    const std::string off = Text(kTextOff, language);
    switch (list) {
    case List::kTot:
        return Numbers(15, 600, 15);
    case List::kSqLevel:
        return Numbers(0, 9);
    case List::kTotPreAlert: {
        std::vector<std::string> items = Numbers(1, 10);
        items.insert(items.begin(), off);
        return items;
    }
    case List::kVoiceAnnounce:
        return { off, Text(kTextChinese, language), Text(kTextEnglish, language) };
    case List::kVoxGain:
        return { off, "1", "2" };
    case List::kVoxDelay:
        return { std::begin(kVoxDelayTexts), std::end(kVoxDelayTexts) };
    case List::kPriority:
        return { off, Text(kTextFixed, language), Text(kTextSelected, language) };
    case List::kPriorityChannel: {
        std::vector<std::string> items;
        for (int channel : programmed)
            items.push_back(std::to_string(channel));
        return items;
    }
    case List::kRevertChannel: {
        std::vector<std::string> items;
        if (settings.priority)
            for (RevertChannel choice : RevertChoices(*settings.priority))
                items.push_back(Text(RevertText(choice), language));
        return items;
    }
    case List::kBeep:
    case List::kBatterySave:
    case List::kVoxInhibit:
        break;
    }
    return { off, Text(kTextOn, language) };
}

} // namespace

SettingListView ViewSettingList(const Settings& settings, Settings::List list,
    const std::vector<int>& programmed, Language language)
{
    SettingListView view;
    view.label = Text(kListLabels[static_cast<std::size_t>(list)], language);
    view.items = Items(settings, list, programmed, language);
    view.selected = SettingPosition(settings, list, programmed);
    view.enabled = list != List::kPriorityChannel || settings.priority == PriorityScan::kFixed;
    return view;
}

std::string SettingTimerLabel(Settings::Timer timer, Language language)
{
    return Text(kTimerLabels[static_cast<std::size_t>(timer)], language);
}

std::optional<std::string> SelectedItem(const SettingListView& list)
{
    if (!list.selected)
        return std::nullopt;
    const auto position = static_cast<std::size_t>(*list.selected);
    return position < list.items.size() ? list.items[position] : std::string();
}
