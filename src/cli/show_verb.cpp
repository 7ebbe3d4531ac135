// zq614 show: the channel table, the optional features and the embedded
// message as the main window shows them right after opening the file.
#include "aligned_table.h"
#include "cli_common.h"
#include "core/channel_texts.h"
#include "core/embedded_message.h"
#include "core/settings_texts.h"
#include "core/shown_content.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "json_text.h"
#include "terminal_text.h"
#include "verbs.h"

#include <array>
#include <iostream>

namespace {

std::string MessageLine(const ShownContent& shown, int line)
{
    return Utf8FromLatin1(MessageLineText(shown.message, line));
}

// Labels are English whatever the language of the values, so that scripts
// can rely on them.
void PrintJson(const ShownContent& shown, Language language, std::ostream& out)
{
    out << "{\"channels\": [";
    for (std::size_t index = 0; index < shown.channels.size(); ++index) {
        out << (index > 0 ? ", " : "") << "{\"ch\": " << index + 1;
        const ChannelRowTexts texts = ChannelTexts(shown.channels[index], language);
        for (int field = 0; field < kChannelFieldCount; ++field)
            out << ", " << JsonString(ChannelFieldKey(static_cast<ChannelField>(field))) << ": "
                << JsonString(texts[field]);
        out << '}';
    }
    out << "], \"settings\": {";
    bool first = true;
    for (Settings::List list : Settings::kLists) {
        const std::optional<std::string> selected
            = SelectedItem(ViewSettingList(shown.settings, list, shown.programmed, language));
        const std::string label
            = ViewSettingList(shown.settings, list, shown.programmed, Language::kEnglish).label;
        out << (first ? "" : ", ") << JsonString(label) << ": "
            << (selected ? JsonString(*selected) : "null");
        first = false;
    }
    for (Settings::Timer timer : Settings::kTimers)
        out << ", " << JsonString(SettingTimerLabel(timer, Language::kEnglish)) << ": "
            << TimerSeconds(shown.settings, timer);
    out << "}, \"message\": [" << JsonString(MessageLine(shown, 0)) << ", "
        << JsonString(MessageLine(shown, 1)) << "]}\n";
}

void PrintTable(const ShownContent& shown, Language language, std::ostream& out)
{
    AlignedTable channels;
    std::vector<std::string> headers { ChannelNumberLabel(language) };
    for (int field = 0; field < kChannelFieldCount; ++field)
        headers.push_back(ChannelFieldLabel(static_cast<ChannelField>(field), language));
    channels.AddRow(headers);
    for (std::size_t index = 0; index < shown.channels.size(); ++index) {
        const ChannelRowTexts texts = ChannelTexts(shown.channels[index], language);
        std::vector<std::string> row { std::to_string(index + 1) };
        row.insert(row.end(), texts.begin(), texts.end());
        channels.AddRow(row);
    }
    out << Text(kTextChannelInformation, language) << '\n';
    channels.Print(out);

    AlignedTable settings;
    for (Settings::List list : Settings::kLists) {
        const SettingListView view
            = ViewSettingList(shown.settings, list, shown.programmed, language);
        settings.AddRow({ view.label, SelectedItem(view).value_or("") });
    }
    for (Settings::Timer timer : Settings::kTimers)
        settings.AddRow({ SettingTimerLabel(timer, language),
            std::to_string(TimerSeconds(shown.settings, timer)) });
    out << '\n' << Text(kTextOptionalFeatures, language) << '\n';
    settings.Print(out);

    out << '\n' << Text(kTextEmbeddedMessage, language) << '\n';
    for (int line = 0; line < static_cast<int>(kMessageLineCount); ++line)
        out << "  " << PrintableText(MessageLine(shown, line)) << '\n';
}

} // namespace

int RunShow(const VerbArgs& args)
{
    const Arguments parsed(args, { "--lang" }, { "--json", "--help", "-h" });
    if (parsed.Has("--help") || parsed.Has("-h")) {
        std::cout << "Usage: zq614 show FILE.dat [--json] [--lang en|zh]\n"
                     "Prints the channel table, the optional features and the embedded message\n"
                     "as the program's window shows them. --json prints one JSON object;\n"
                     "--lang chooses the language of the values (English by default).\n";
        return kExitOk;
    }
    if (!parsed.Error().empty())
        return UsageError("show", parsed.Error());
    if (parsed.Operands().size() != 1)
        return UsageError("show", "expected one data file");
    const std::optional<Language> language = LanguageOption(parsed);
    if (!language)
        return UsageError("show", "--lang must be en or zh");

    int exitCode = kExitOk;
    const std::optional<MemoryImage> image = LoadDataFile(parsed.Operands().front(), exitCode);
    if (!image)
        return exitCode;
    const ShownContent shown(*image, kZq614);
    if (parsed.Has("--json"))
        PrintJson(shown, *language, std::cout);
    else
        PrintTable(shown, *language, std::cout);
    return kExitOk;
}
