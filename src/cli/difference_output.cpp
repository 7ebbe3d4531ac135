#include "difference_output.h"

#include "core/channel_texts.h"
#include "json_text.h"
#include "terminal_text.h"

namespace {

std::string JsonValue(const std::optional<std::string>& value, bool number)
{
    if (!value)
        return "null";
    return number ? *value : JsonString(*value);
}

} // namespace

void PrintDifferenceLines(const ShownDifferences& differences, Language language, std::ostream& out)
{
    for (const DifferenceRow& row : DifferenceRows(differences, language)) {
        out << PrintableText(row.where) << "  ";
        if (!row.field.empty())
            out << row.field << "  ";
        out << PrintableText(row.a) << " \u2192 " << PrintableText(row.b) << '\n';
    }
}

void PrintDifferencesJson(const ShownDifferences& differences, std::ostream& out)
{
    out << "{\"same\": " << (differences.Same() ? "true" : "false") << ", \"channels\": [";
    const char* separator = "";
    for (const ChannelDifference& difference : differences.channels) {
        out << separator << "{\"ch\": " << difference.channel << ", \"field\": ";
        if (difference.field)
            out << JsonString(ChannelFieldKey(*difference.field))
                << ", \"a\": " << JsonString(difference.a)
                << ", \"b\": " << JsonString(difference.b);
        else
            out << "\"programmed\", \"a\": " << (difference.aProgrammed ? "true" : "false")
                << ", \"b\": " << (difference.bProgrammed ? "true" : "false");
        out << '}';
        separator = ", ";
    }
    out << "], \"settings\": [";
    separator = "";
    for (const SettingDifference& difference : differences.settings) {
        out << separator << "{\"name\": " << JsonString(difference.englishLabel)
            << ", \"a\": " << JsonValue(difference.a, difference.timer)
            << ", \"b\": " << JsonValue(difference.b, difference.timer) << '}';
        separator = ", ";
    }
    out << "], \"message\": [";
    separator = "";
    for (const MessageDifference& difference : differences.message) {
        out << separator << "{\"line\": " << difference.line
            << ", \"a\": " << JsonString(difference.a) << ", \"b\": " << JsonString(difference.b)
            << '}';
        separator = ", ";
    }
    out << "]}\n";
}
