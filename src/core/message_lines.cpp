#include "message_lines.h"

#include <algorithm>

namespace {

std::size_t LineAddress(int line) { return line == 0 ? kMessageLine1Addr : kMessageLine2Addr; }

void StoreLine(E2prom& image, std::size_t address, const std::string& bytes)
{
    const std::size_t length = std::min(bytes.size(), kMessageLineSize);
    std::copy_n(bytes.begin(), length, image.begin() + address);
}

} // namespace

std::string ReadMessageLine(const E2prom& image, int line)
{
    // Each half is read up to its own first 0xFF, so text after an early
    // end mark in the first half still shows.
    std::string text;
    const std::size_t half = kMessageLineSize / 2;
    for (std::size_t start : { LineAddress(line), LineAddress(line) + half }) {
        for (std::size_t address = start; address < start + half && image[address] != kErased;
             ++address)
            text += static_cast<char>(image[address]);
    }
    return text;
}

void StoreMessage(E2prom& image, const std::string& line1, const std::string& line2)
{
    std::fill_n(image.begin() + kMessageLine1Addr, 2 * kMessageLineSize, kErased);
    StoreLine(image, kMessageLine1Addr, line1);
    StoreLine(image, kMessageLine2Addr, line2);
}

std::string Latin1ToUtf8(const std::string& bytes)
{
    std::string utf8;
    for (char c : bytes) {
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

bool Utf8ToLatin1(const std::string& utf8, std::string& bytes)
{
    std::string result;
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const auto lead = static_cast<unsigned char>(utf8[i]);
        if (lead < 0x80) {
            result += static_cast<char>(lead);
            continue;
        }
        // Only two-byte sequences C2 80 .. C3 BF encode U+0080..U+00FF.
        if ((lead != 0xC2 && lead != 0xC3) || i + 1 >= utf8.size())
            return false;
        const auto next = static_cast<unsigned char>(utf8[i + 1]);
        if ((next & 0xC0) != 0x80)
            return false;
        result += static_cast<char>((lead & 0x03) << 6 | (next & 0x3F));
        ++i;
    }
    bytes = result;
    return true;
}
