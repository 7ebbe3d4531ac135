#include "embedded_message.h"

#include <algorithm>

namespace {

constexpr std::size_t kHalfLine = kMessageLineLength / 2;

auto LineStart(EmbeddedMessage& message, int line)
{
    return message.bytes.begin()
        + static_cast<std::ptrdiff_t>(static_cast<std::size_t>(line) * kMessageLineLength);
}

} // namespace

bool operator==(const EmbeddedMessage& left, const EmbeddedMessage& right)
{
    return left.bytes == right.bytes;
}

EmbeddedMessage ReadEmbeddedMessage(const MemoryImage& image)
{
    EmbeddedMessage message;
    std::copy_n(image.begin() + static_cast<std::ptrdiff_t>(kMessageAddress), message.bytes.size(),
        message.bytes.begin());
    return message;
}

void WriteEmbeddedMessage(MemoryImage& image, const EmbeddedMessage& message)
{
    std::copy(message.bytes.begin(), message.bytes.end(),
        image.begin() + static_cast<std::ptrdiff_t>(kMessageAddress));
}

std::string MessageLineText(const EmbeddedMessage& message, int line)
{
    std::string text;
    const std::size_t start = static_cast<std::size_t>(line) * kMessageLineLength;
    for (std::size_t half = start; half < start + kMessageLineLength; half += kHalfLine)
        for (std::size_t at = half; at < half + kHalfLine && message.bytes[at] != kErasedByte; ++at)
            text += static_cast<char>(message.bytes[at]);
    return text;
}

void SetMessageLineText(EmbeddedMessage& message, int line, const std::string& latin1)
{
    const auto start = LineStart(message, line);
    std::fill_n(start, kMessageLineLength, kErasedByte);
    std::copy_n(latin1.begin(), std::min(latin1.size(), kMessageLineLength), start);
}

void EnterMessageLine(EmbeddedMessage& message, int line, const std::string& latin1)
{
    if (latin1 != MessageLineText(message, line))
        SetMessageLineText(message, line, latin1);
}

std::string Utf8FromLatin1(const std::string& latin1)
{
    std::string utf8;
    for (char c : latin1) {
        const auto code = static_cast<unsigned char>(c);
        if (code < 0x80) {
            utf8 += c;
        } else {
            utf8 += static_cast<char>(0xC0 | code >> 6);
            utf8 += static_cast<char>(0x80 | (code & 0x3F));
        }
    }
    return utf8;
}

Result<std::string> Latin1FromUtf8(const std::string& utf8)
{
    std::string latin1;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            latin1 += static_cast<char>(lead);
            continue;
        }
        // Only the two-byte sequences C2 80 .. C3 BF encode U+0080..U+00FF.
        const bool latin1Lead = lead == 0xC2 || lead == 0xC3;
        if (!latin1Lead || i + 1 >= utf8.size()
            || (static_cast<unsigned char>(utf8[i + 1]) & 0xC0) != 0x80)
            return Error { ErrorCode::kNotLatin1, { utf8 } };
        latin1 += static_cast<char>((lead & 0x03) << 6 | (utf8[i + 1] & 0x3F));
        ++i;
    }
    return latin1;
}
