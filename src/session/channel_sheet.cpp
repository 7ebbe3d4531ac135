#include "channel_sheet.h"

#include "core/channel_texts.h"
#include "core/embedded_message.h"
#include "core/settings_texts.h"
#include "core/text_ids.h"
#include "core/texts.h"

#include <cstdio>
#include <utility>

namespace {

// YYYY-MM-DD.
std::string IsoDate(CalendarDate date)
{
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

// A message line's Latin-1 bytes as UTF-8, each control character (C0, DEL
// and C1) as "?".
std::string PrintableLine(std::string latin1)
{
    for (char& byte : latin1) {
        const auto code = static_cast<unsigned char>(byte);
        if (code < 0x20 || (code >= 0x7F && code < 0xA0))
            byte = '?';
    }
    return Utf8FromLatin1(latin1);
}

std::vector<SheetFeature> Features(const Document& document, Language language)
{
    const Settings settings = document.CurrentSettings();
    const std::vector<int> programmed = document.ProgrammedChannels();
    std::vector<SheetFeature> features;
    for (Settings::List list : Settings::kLists) {
        const SettingListView view = ViewSettingList(settings, list, programmed, language);
        features.push_back({ view.label,
            view.selected ? view.items[static_cast<std::size_t>(*view.selected)] : std::string() });
    }
    for (Settings::Timer timer : Settings::kTimers)
        features.push_back(
            { SettingTimerLabel(timer, language), std::to_string(TimerSeconds(settings, timer)) });
    return features;
}

// The first half down the left, the rest down the right.
std::vector<SheetFeatureRow> SideBySide(const std::vector<SheetFeature>& features)
{
    const std::size_t half = (features.size() + 1) / 2;
    std::vector<SheetFeatureRow> rows;
    for (std::size_t index = 0; index < half; ++index)
        rows.push_back({ features[index],
            index + half < features.size() ? features[index + half] : SheetFeature {} });
    return rows;
}

} // namespace

ChannelSheet BuildChannelSheet(
    const Document& document, Language language, const std::string& caption, CalendarDate date)
{
    ChannelSheet sheet;
    sheet.caption = caption;
    sheet.printed = Text(kTextPrinted, language) + IsoDate(date);

    sheet.channelsTitle = Text(kTextChannelInformation, language);
    sheet.headers.push_back(ChannelNumberLabel(language));
    for (int field = 0; field < kChannelFieldCount; ++field)
        sheet.headers.push_back(ChannelFieldLabel(static_cast<ChannelField>(field), language));
    for (int number = 1; number <= document.Profile().channelCount; ++number) {
        const Channel channel = document.ChannelAt(number);
        if (!channel.Programmed())
            continue;
        std::vector<std::string> row { std::to_string(number) };
        for (const std::string& text : ChannelTexts(channel, language))
            row.push_back(text);
        sheet.channels.push_back(std::move(row));
    }
    sheet.noChannels = Text(kTextNoChannels, language);

    sheet.featuresTitle = Text(kTextOptionalFeatures, language);
    sheet.features = SideBySide(Features(document, language));

    sheet.messageTitle = Text(kTextEmbeddedMessage, language);
    const EmbeddedMessage message = document.Message();
    for (int line = 0; line < static_cast<int>(kMessageLineCount); ++line)
        sheet.message.push_back(PrintableLine(MessageLineText(message, line)));
    return sheet;
}
