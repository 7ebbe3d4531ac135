// Rows of UTF-8 cells printed in columns aligned by their width on a
// terminal (CJK characters take two columns), control characters shown as
// '?' (PrintableText).
#pragma once

#include <ostream>
#include <string>
#include <vector>

class AlignedTable {
public:
    void AddRow(std::vector<std::string> cells);
    void Print(std::ostream& out) const;

private:
    std::vector<std::vector<std::string>> m_rows;
};
