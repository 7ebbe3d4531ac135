#include "terminal_text.h"

#include <cstdint>

namespace {

// Stands for a byte that does not start a whole UTF-8 sequence.
constexpr std::uint32_t kNotUtf8 = 0x110000;

// Decodes the code points of a UTF-8 text. A byte that does not start a
// sequence with all its continuation bytes counts alone, as kNotUtf8, so the
// byte after it is read for itself.
template <typename Visit> void ForEachCodePoint(const std::string& text, Visit visit)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        const std::size_t length = lead < 0x80 ? 1
            : lead >= 0xF8                     ? 0
            : lead >= 0xF0                     ? 4
            : lead >= 0xE0                     ? 3
            : lead >= 0xC0                     ? 2
                                               : 0;
        bool whole = length > 0 && i + length <= text.size();
        std::uint32_t code = length == 1 ? lead : lead & (0x7Fu >> length);
        for (std::size_t k = 1; whole && k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + k]);
            whole = (next & 0xC0) == 0x80;
            code = code << 6 | (next & 0x3Fu);
        }
        if (!whole) {
            visit(kNotUtf8, text.substr(i, 1));
            ++i;
            continue;
        }
        visit(code, text.substr(i, length));
        i += length;
    }
}

bool IsWide(std::uint32_t code)
{
    return (code >= 0x1100 && code <= 0x115F) || (code >= 0x2E80 && code <= 0xA4CF)
        || (code >= 0xAC00 && code <= 0xD7A3) || (code >= 0xF900 && code <= 0xFAFF)
        || (code >= 0xFE30 && code <= 0xFE4F) || (code >= 0xFF00 && code <= 0xFF60)
        || (code >= 0xFFE0 && code <= 0xFFE6);
}

} // namespace

std::string PrintableText(const std::string& utf8)
{
    std::string printable;
    ForEachCodePoint(utf8, [&](std::uint32_t code, const std::string& bytes) {
        const bool shown = code >= 0x20 && !(code >= 0x7F && code < 0xA0) && code != kNotUtf8;
        printable += shown ? bytes : "?";
    });
    return printable;
}

std::size_t DisplayWidth(const std::string& utf8)
{
    std::size_t width = 0;
    ForEachCodePoint(
        utf8, [&](std::uint32_t code, const std::string&) { width += IsWide(code) ? 2 : 1; });
    return width;
}
