#include "aligned_table.h"

#include "terminal_text.h"

#include <algorithm>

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
