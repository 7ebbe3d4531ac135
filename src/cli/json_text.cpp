#include "json_text.h"

#include <cstdio>

namespace {

std::string UnicodeEscape(unsigned code)
{
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\u%04x", code);
    return escape;
}

} // namespace

std::string JsonString(const std::string& text)
{
    std::string json = "\"";
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        const auto code = static_cast<unsigned char>(c);
        const auto next = i + 1 < text.size() ? static_cast<unsigned char>(text[i + 1]) : 0u;
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (code < 0x20 || code == 0x7F) {
            json += UnicodeEscape(code);
        } else if (code == 0xC2 && next >= 0x80 && next < 0xA0) {
            json += UnicodeEscape(next); // a C1 control, U+0080 to U+009F
            ++i;
        } else {
            json += c;
        }
    }
    return json + "\"";
}
