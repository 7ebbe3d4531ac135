#include "json_value.h"

#include "text_ids.h"

namespace {

class Reader {
public:
    explicit Reader(const std::string& text)
        : m_text(text)
    {
    }

    Result<JsonValue> Document()
    {
        JsonValue value;
        if (!Value(value, 0))
            return Failure();
        SkipBlanks();
        if (m_at != m_text.size())
            return Fail(kTextJsonTrailing), Failure();
        return value;
    }

private:
    Error Failure() const
    {
        return { ErrorCode::kJsonInvalid,
            { std::to_string(m_failLine), std::to_string(m_reason) } };
    }

    bool Fail(int reason)
    {
        if (m_reason == 0) {
            m_reason = reason;
            m_failLine = m_line;
        }
        return false;
    }

    void SkipBlanks()
    {
        while (m_at < m_text.size()) {
            const char c = m_text[m_at];
            if (c == '\n')
                ++m_line;
            else if (c != ' ' && c != '\t' && c != '\r')
                return;
            ++m_at;
        }
    }

    bool Take(char expected)
    {
        SkipBlanks();
        if (m_at < m_text.size() && m_text[m_at] == expected) {
            ++m_at;
            return true;
        }
        return false;
    }

    bool Word(const char* word)
    {
        const std::string expected(word);
        if (m_text.compare(m_at, expected.size(), expected) != 0)
            return Fail(kTextJsonUnexpected);
        m_at += expected.size();
        return true;
    }

    bool Value(JsonValue& value, int depth)
    {
        if (depth > kJsonMaxDepth)
            return Fail(kTextJsonTooDeep);
        SkipBlanks();
        value.line = m_line;
        if (m_at >= m_text.size())
            return Fail(kTextJsonEnded);
        const char c = m_text[m_at];
        switch (c) {
        case '{':
            value.kind = JsonValue::Kind::kObject;
            return Object(value, depth);
        case '[':
            value.kind = JsonValue::Kind::kArray;
            return Array(value, depth);
        case '"':
            value.kind = JsonValue::Kind::kString;
            return String(value.text);
        case 't':
            value.kind = JsonValue::Kind::kBool;
            value.boolean = true;
            return Word("true");
        case 'f':
            value.kind = JsonValue::Kind::kBool;
            return Word("false");
        case 'n':
            return Word("null");
        default:
            value.kind = JsonValue::Kind::kNumber;
            return Number(value.text);
        }
    }

    bool Object(JsonValue& value, int depth)
    {
        ++m_at;
        if (Take('}'))
            return true;
        do {
            SkipBlanks();
            std::string name;
            if (m_at >= m_text.size() || m_text[m_at] != '"')
                return Fail(kTextJsonExpectedName);
            if (!String(name))
                return false;
            if (!Take(':'))
                return Fail(kTextJsonExpectedColon);
            JsonValue member;
            if (!Value(member, depth + 1))
                return false;
            if (value.Member(name))
                return Fail(kTextJsonDuplicateName);
            value.members.emplace_back(std::move(name), std::move(member));
        } while (Take(','));
        return Take('}') || Fail(kTextJsonExpectedObjectEnd);
    }

    bool Array(JsonValue& value, int depth)
    {
        ++m_at;
        if (Take(']'))
            return true;
        do {
            JsonValue item;
            if (!Value(item, depth + 1))
                return false;
            value.items.push_back(std::move(item));
        } while (Take(','));
        return Take(']') || Fail(kTextJsonExpectedArrayEnd);
    }

    static bool IsDigit(char c) { return c >= '0' && c <= '9'; }

    bool Digits()
    {
        const std::size_t start = m_at;
        while (m_at < m_text.size() && IsDigit(m_text[m_at]))
            ++m_at;
        return m_at > start;
    }

    bool Number(std::string& text)
    {
        const std::size_t start = m_at;
        if (m_text[m_at] == '-')
            ++m_at;
        if (m_at < m_text.size() && m_text[m_at] == '0')
            ++m_at;
        else if (!Digits())
            return Fail(kTextJsonUnexpected);
        if (m_at < m_text.size() && m_text[m_at] == '.') {
            ++m_at;
            if (!Digits())
                return Fail(kTextJsonUnexpected);
        }
        if (m_at < m_text.size() && (m_text[m_at] == 'e' || m_text[m_at] == 'E')) {
            ++m_at;
            if (m_at < m_text.size() && (m_text[m_at] == '+' || m_text[m_at] == '-'))
                ++m_at;
            if (!Digits())
                return Fail(kTextJsonUnexpected);
        }
        text = m_text.substr(start, m_at - start);
        return true;
    }

    static void AppendUtf8(std::string& out, unsigned code)
    {
        if (code < 0x80) {
            out += static_cast<char>(code);
        } else if (code < 0x800) {
            out += static_cast<char>(0xC0 | (code >> 6));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else if (code < 0x10000) {
            out += static_cast<char>(0xE0 | (code >> 12));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (code >> 18));
            out += static_cast<char>(0x80 | ((code >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (code & 0x3F));
        }
    }

    bool Hex4(unsigned& code)
    {
        if (m_at + 4 > m_text.size())
            return Fail(kTextJsonBadEscape);
        code = 0;
        for (int i = 0; i < 4; ++i) {
            const char c = m_text[m_at++];
            code <<= 4;
            if (IsDigit(c))
                code |= static_cast<unsigned>(c - '0');
            else if (c >= 'a' && c <= 'f')
                code |= static_cast<unsigned>(c - 'a' + 10);
            else if (c >= 'A' && c <= 'F')
                code |= static_cast<unsigned>(c - 'A' + 10);
            else
                return Fail(kTextJsonBadEscape);
        }
        return true;
    }

    bool Escape(std::string& out)
    {
        if (m_at >= m_text.size())
            return Fail(kTextJsonEnded);
        const char c = m_text[m_at++];
        switch (c) {
        case '"':
        case '\\':
        case '/':
            out += c;
            return true;
        case 'b':
            out += '\b';
            return true;
        case 'f':
            out += '\f';
            return true;
        case 'n':
            out += '\n';
            return true;
        case 'r':
            out += '\r';
            return true;
        case 't':
            out += '\t';
            return true;
        case 'u': {
            unsigned code = 0;
            if (!Hex4(code))
                return false;
            if (code >= 0xD800 && code < 0xDC00) {
                unsigned low = 0;
                if (m_text.compare(m_at, 2, "\\u") != 0)
                    return Fail(kTextJsonBadEscape);
                m_at += 2;
                if (!Hex4(low) || low < 0xDC00 || low > 0xDFFF)
                    return Fail(kTextJsonBadEscape);
                code = 0x10000 + ((code - 0xD800) << 10) + (low - 0xDC00);
            } else if (code >= 0xDC00 && code < 0xE000) {
                return Fail(kTextJsonBadEscape);
            }
            AppendUtf8(out, code);
            return true;
        }
        default:
            return Fail(kTextJsonBadEscape);
        }
    }

    bool String(std::string& out)
    {
        ++m_at;
        while (m_at < m_text.size()) {
            const char c = m_text[m_at++];
            if (c == '"')
                return true;
            if (static_cast<unsigned char>(c) < 0x20)
                return Fail(kTextJsonUnexpected);
            if (c == '\\') {
                if (!Escape(out))
                    return false;
                continue;
            }
            out += c;
        }
        return Fail(kTextJsonEnded);
    }

    const std::string& m_text;
    std::size_t m_at = 0;
    int m_line = 1;
    int m_reason = 0;
    int m_failLine = 1;
};

} // namespace

const JsonValue* JsonValue::Member(const std::string& name) const
{
    for (const auto& member : members)
        if (member.first == name)
            return &member.second;
    return nullptr;
}

Result<JsonValue> ParseJson(const std::string& text)
{
    if (text.size() > kJsonMaxBytes)
        return Error { ErrorCode::kJsonInvalid, { "1", std::to_string(kTextJsonTooLarge) } };
    return Reader(text).Document();
}
