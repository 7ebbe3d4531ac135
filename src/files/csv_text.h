// Delimiter-separated text with RFC 4180 quoting: splitting it into records
// of fields, and quoting fields for writing. Comma for files, tab for the
// clipboard.
#pragma once

#include <string>
#include <vector>

constexpr char kCsvComma = ',';
constexpr char kCsvTab = '\t';

struct CsvRecord {
    int line = 0; // line of the text where the record starts, from 1
    std::vector<std::string> fields;
};

struct CsvRecords {
    std::vector<CsvRecord> records;
    // Line of a quoted field that is still open at the end of the text; 0 when
    // every quote was closed. The records before it are complete.
    int unclosedQuoteLine = 0;
};

// Splits text into records. A UTF-8 byte-order mark at the start is skipped;
// lines end with CR LF, LF or CR; a line that starts with '#' is a comment and
// an empty line is no record (both still count for the line numbers). A field
// that starts with a double quote runs to the matching quote, "" standing for
// one quote; it may hold separators and line ends.
CsvRecords SplitCsvRecords(const std::string& text, char separator);

// One record as a line without its line end; a field holding the separator, a
// double quote or a line end is quoted.
std::string JoinCsvRecord(const std::vector<std::string>& fields, char separator);
