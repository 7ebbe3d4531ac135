#include "aligned_table.h"

#include <algorithm>
#include <cstdint>

namespace {

// Decodes the code points of a UTF-8 text; invalid bytes count as one each.
template <typename Visit> void ForEachCodePoint(const std::string& text, Visit visit)
{
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        std::size_t length = lead < 0x80 ? 1
            : lead >= 0xF0               ? 4
            : lead >= 0xE0               ? 3
            : lead >= 0xC0               ? 2
                                         : 1;
        if (i + length > text.size())
            length = 1;
        std::uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k)
            code = code << 6 | (static_cast<unsigned char>(text[i + k]) & 0x3F);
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

std::size_t DisplayWidth(const std::string& text)
{
    std::size_t width = 0;
    ForEachCodePoint(
        text, [&](std::uint32_t code, const std::string&) { width += IsWide(code) ? 2 : 1; });
    return width;
}

} // namespace

std::string PrintableText(const std::string& utf8)
{
    std::string printable;
    ForEachCodePoint(utf8, [&](std::uint32_t code, const std::string& bytes) {
        const bool control = code < 0x20 || (code >= 0x7F && code < 0xA0);
        printable += control ? "?" : bytes;
    });
    return printable;
}

void AlignedTable::AddRow(std::vector<std::string> cells) { m_rows.push_back(std::move(cells)); }

void AlignedTable::Print(std::ostream& out) const
{
    std::vector<std::size_t> widths;
    for (const auto& row : m_rows) {
        widths.resize(std::max(widths.size(), row.size()));
        for (std::size_t column = 0; column < row.size(); ++column)
            widths[column] = std::max(widths[column], DisplayWidth(row[column]));
    }
    for (const auto& row : m_rows) {
        std::string line = " ";
        for (std::size_t column = 0; column < row.size(); ++column) {
            line += ' ' + PrintableText(row[column]);
            if (column + 1 < row.size())
                line += std::string(widths[column] - DisplayWidth(row[column]) + 1, ' ');
        }
        line.erase(line.find_last_not_of(' ') + 1);
        out << line << '\n';
    }
}
