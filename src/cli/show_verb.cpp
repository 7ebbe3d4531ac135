// zq614 show: the channel table, the optional features and the embedded
// message as the main window shows them right after opening the file.
#include "aligned_table.h"
#include "cli_common.h"
#include "core/app_state.h"
#include "core/channel_binding.h"
#include "core/message_lines.h"
#include "core/settings_panel.h"
#include "core/text_ids.h"
#include "core/text_table.h"
#include "json_text.h"
#include "verbs.h"

#include <iostream>

namespace {

struct ShownDocument {
    std::array<ChannelCells, kChannelCount + 1> rows; // rows[1..16]
    SettingsPanel panel;
    std::array<std::string, 2> message; // UTF-8
};

// A fresh window: the panel is set up while the grid is still empty, then the
// image is refreshed into both.
ShownDocument ShowImage(const E2prom& image)
{
    ShownDocument shown;
    std::array<bool, kChannelCount + 1> programmed {};
    shown.panel.Setup(programmed);
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        shown.rows[channel] = ReadChannelCells(image, channel);
        programmed[channel] = !shown.rows[channel][kColRxFreq].empty();
    }
    shown.panel.Refresh(image, programmed);
    for (int line = 0; line < 2; ++line)
        shown.message[line] = Latin1ToUtf8(ReadMessageLine(image, line));
    return shown;
}

constexpr const char* kChannelKeys[kChannelColumns]
    = { "ch", "rx", "tx", "dec", "enc", "power", "wn", "scan", "bcl" };

void PrintJson(const ShownDocument& shown, std::ostream& out)
{
    out << "{\"channels\": [";
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        out << (channel > 1 ? ", " : "") << "{\"ch\": " << channel;
        for (int column = kColRxFreq; column < kChannelColumns; ++column)
            out << ", " << JsonString(kChannelKeys[column]) << ": "
                << JsonString(shown.rows[channel][column]);
        out << '}';
    }
    out << "], \"settings\": {";
    for (int index = 0; index < kSettingLists; ++index) {
        const SettingListState& list = shown.panel.List(index);
        out << (index > 0 ? ", " : "") << JsonString(GetText(SettingListLabel(index), kEnglish))
            << ": " << (list.selected < 0 ? "null" : JsonString(list.SelectedText()));
    }
    for (int index = 0; index < kSettingSpinners; ++index)
        out << ", " << JsonString(GetText(SettingSpinnerLabel(index), kEnglish)) << ": "
            << shown.panel.Spinner(index);
    out << "}, \"message\": [" << JsonString(shown.message[0]) << ", "
        << JsonString(shown.message[1]) << "]}\n";
}

void PrintTable(const ShownDocument& shown, std::ostream& out)
{
    AlignedTable channels;
    ChannelCells headers;
    constexpr int kHeaderTexts[kChannelColumns]
        = { 1120, 1121, 1122, 1123, 1124, 1127, 1128, 1132, 1129 };
    for (int column = 0; column < kChannelColumns; ++column)
        headers[column] = GetText(kHeaderTexts[column]);
    channels.AddRow({ headers.begin(), headers.end() });
    for (int channel = 1; channel <= kChannelCount; ++channel)
        channels.AddRow({ shown.rows[channel].begin(), shown.rows[channel].end() });
    out << GetText(kTextChannelInformation) << '\n';
    channels.Print(out);

    AlignedTable settings;
    for (int index = 0; index < kSettingLists; ++index)
        settings.AddRow(
            { GetText(SettingListLabel(index)), shown.panel.List(index).SelectedText() });
    for (int index = 0; index < kSettingSpinners; ++index)
        settings.AddRow(
            { GetText(SettingSpinnerLabel(index)), std::to_string(shown.panel.Spinner(index)) });
    out << '\n' << GetText(kTextOptionalFeatures) << '\n';
    settings.Print(out);

    out << '\n' << GetText(kTextEmbeddedMessage) << '\n';
    for (const std::string& line : shown.message)
        out << "  " << PrintableText(line) << '\n';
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
    const std::string language = parsed.Value("--lang").value_or("en");
    if (language != "en" && language != "zh")
        return UsageError("show", "--lang must be en or zh");
    gbytLanguage = language == "zh" ? kChinese : kEnglish;

    int exitCode = kExitOk;
    const std::optional<E2prom> image = LoadDataFile(parsed.Operands().front(), exitCode);
    if (!image)
        return exitCode;
    const ShownDocument shown = ShowImage(*image);
    if (parsed.Has("--json"))
        PrintJson(shown, std::cout);
    else
        PrintTable(shown, std::cout);
    return kExitOk;
}
