#include "csv_text.h"

namespace {

constexpr char kQuote = '"';
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";

bool IsLineEnd(char c) { return c == '\r' || c == '\n'; }

// Reads the text one character at a time and keeps the line count, reading
// CR LF as one line end.
class TextReader {
public:
    explicit TextReader(const std::string& text)
        : m_text(text)
    {
        if (m_text.compare(0, 3, kByteOrderMark) == 0)
            m_pos = 3;
    }

    bool AtEnd() const { return m_pos >= m_text.size(); }
    char Peek() const { return m_text[m_pos]; }
    bool PeekIs(char c) const { return !AtEnd() && Peek() == c; }
    int Line() const { return m_line; }

    char Take()
    {
        const char c = m_text[m_pos++];
        if (c == '\n' || (c == '\r' && !PeekIs('\n')))
            ++m_line;
        return c;
    }

    // Consumes one line end (CR LF, LF or CR) if one comes next.
    void SkipLineEnd()
    {
        if (PeekIs('\r'))
            Take();
        if (PeekIs('\n'))
            Take();
    }

    void SkipLine()
    {
        while (!AtEnd() && !IsLineEnd(Peek()))
            Take();
        SkipLineEnd();
    }

private:
    const std::string& m_text;
    std::size_t m_pos = 0;
    int m_line = 1;
};

} // namespace

CsvRecords SplitCsvRecords(const std::string& text, char separator)
{
    CsvRecords result;
    TextReader reader(text);
    while (!reader.AtEnd()) {
        CsvRecord record;
        record.line = reader.Line();
        if (reader.Peek() == '#') {
            reader.SkipLine();
            continue;
        }
        for (;;) {
            std::string field;
            if (reader.PeekIs(kQuote)) {
                reader.Take();
                for (;;) {
                    if (reader.AtEnd()) {
                        result.unclosedQuoteLine = record.line;
                        return result;
                    }
                    const char c = reader.Take();
                    if (c != kQuote)
                        field += c;
                    else if (reader.PeekIs(kQuote))
                        field += reader.Take();
                    else
                        break;
                }
            }
            // Unquoted text, or stray text after a closing quote, which is
            // kept rather than refused.
            while (!reader.AtEnd() && reader.Peek() != separator && !IsLineEnd(reader.Peek()))
                field += reader.Take();
            record.fields.push_back(std::move(field));
            if (!reader.PeekIs(separator))
                break;
            reader.Take();
        }
        reader.SkipLineEnd();
        if (record.fields.size() == 1 && record.fields.front().empty())
            continue; // an empty line
        result.records.push_back(std::move(record));
    }
    return result;
}

std::string JoinCsvRecord(const std::vector<std::string>& fields, char separator)
{
    std::string line;
    for (std::size_t i = 0; i < fields.size(); ++i) {
        if (i > 0)
            line += separator;
        const std::string& field = fields[i];
        const bool quoted = field.find_first_of(std::string { separator, kQuote, '\r', '\n' })
            != std::string::npos;
        if (!quoted) {
            line += field;
            continue;
        }
        line += kQuote;
        for (char c : field) {
            if (c == kQuote)
                line += kQuote;
            line += c;
        }
        line += kQuote;
    }
    return line;
}
