#include "shown_comparison.h"

#include "channel_texts.h"
#include "settings_texts.h"
#include "shown_content.h"
#include "text_ids.h"
#include "texts.h"

#include <algorithm>

namespace {

bool Programmed(const ShownContent& shown, int channel)
{
    return std::find(shown.programmed.begin(), shown.programmed.end(), channel)
        != shown.programmed.end();
}

void CompareChannels(const ShownContent& a, const ShownContent& b, const RadioProfile& profile,
    Language language, std::vector<ChannelDifference>& out)
{
    for (int channel = 1; channel <= profile.channelCount; ++channel) {
        const bool aProgrammed = Programmed(a, channel);
        const bool bProgrammed = Programmed(b, channel);
        if (!aProgrammed && !bProgrammed)
            continue;
        if (aProgrammed != bProgrammed) {
            ChannelDifference difference;
            difference.channel = channel;
            difference.aProgrammed = aProgrammed;
            difference.bProgrammed = bProgrammed;
            out.push_back(difference);
            continue;
        }
        const auto index = static_cast<std::size_t>(channel - 1);
        const ChannelRowTexts aTexts = ChannelTexts(a.channels[index], language);
        const ChannelRowTexts bTexts = ChannelTexts(b.channels[index], language);
        for (std::size_t field = 0; field < aTexts.size(); ++field)
            if (aTexts[field] != bTexts[field]) {
                ChannelDifference difference;
                difference.channel = channel;
                difference.field = static_cast<ChannelField>(field);
                difference.a = aTexts[field];
                difference.b = bTexts[field];
                out.push_back(difference);
            }
    }
}

void CompareSettings(const ShownContent& a, const ShownContent& b, Language language,
    std::vector<SettingDifference>& out)
{
    for (Settings::List list : Settings::kLists) {
        const SettingListView aView = ViewSettingList(a.settings, list, a.programmed, language);
        const SettingListView bView = ViewSettingList(b.settings, list, b.programmed, language);
        SettingDifference difference;
        difference.a = SelectedItem(aView);
        difference.b = SelectedItem(bView);
        if (difference.a == difference.b)
            continue;
        difference.label = aView.label;
        difference.englishLabel
            = ViewSettingList(a.settings, list, a.programmed, Language::kEnglish).label;
        out.push_back(difference);
    }
    for (Settings::Timer timer : Settings::kTimers) {
        const int aSeconds = TimerSeconds(a.settings, timer);
        const int bSeconds = TimerSeconds(b.settings, timer);
        if (aSeconds == bSeconds)
            continue;
        SettingDifference difference;
        difference.label = SettingTimerLabel(timer, language);
        difference.englishLabel = SettingTimerLabel(timer, Language::kEnglish);
        difference.timer = true;
        difference.a = std::to_string(aSeconds);
        difference.b = std::to_string(bSeconds);
        out.push_back(difference);
    }
}

void CompareMessage(
    const ShownContent& a, const ShownContent& b, std::vector<MessageDifference>& out)
{
    for (int line = 0; line < static_cast<int>(kMessageLineCount); ++line) {
        const std::string aLine = Utf8FromLatin1(MessageLineText(a.message, line));
        const std::string bLine = Utf8FromLatin1(MessageLineText(b.message, line));
        if (aLine != bLine)
            out.push_back({ line + 1, aLine, bLine });
    }
}

} // namespace

ShownDifferences CompareShown(
    const MemoryImage& a, const MemoryImage& b, const RadioProfile& profile, Language language)
{
    const ShownContent aShown(a, profile);
    const ShownContent bShown(b, profile);
    ShownDifferences differences;
    CompareChannels(aShown, bShown, profile, language, differences.channels);
    CompareSettings(aShown, bShown, language, differences.settings);
    CompareMessage(aShown, bShown, differences.message);
    return differences;
}

std::vector<DifferenceRow> DifferenceRows(const ShownDifferences& differences, Language language)
{
    std::vector<DifferenceRow> rows;
    for (const ChannelDifference& difference : differences.channels) {
        DifferenceRow row;
        row.channel = difference.channel;
        row.where
            = FormatText(kTextChannelNumbered, language, { std::to_string(difference.channel) });
        if (difference.field) {
            row.key = ChannelFieldKey(*difference.field);
            row.field = ChannelFieldLabel(*difference.field, language);
            row.a = difference.a;
            row.b = difference.b;
        } else {
            row.key = "programmed";
            row.a = Text(difference.aProgrammed ? kTextProgrammed : kTextEmpty, language);
            row.b = Text(difference.bProgrammed ? kTextProgrammed : kTextEmpty, language);
        }
        rows.push_back(row);
    }
    for (const SettingDifference& difference : differences.settings)
        rows.push_back({ 0, difference.englishLabel, difference.label, {},
            difference.a.value_or(""), difference.b.value_or("") });
    for (const MessageDifference& difference : differences.message)
        rows.push_back({ 0, "message" + std::to_string(difference.line),
            FormatText(kTextMessageLineNumbered, language, { std::to_string(difference.line) }), {},
            difference.a, difference.b });
    return rows;
}
