// Rows of UTF-8 cells printed in columns aligned by their width on a
// terminal (CJK characters take two columns).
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

// The text with control characters replaced by '?', so that bytes from a file
// cannot drive the terminal.
std::string PrintableText(const std::string& utf8);
