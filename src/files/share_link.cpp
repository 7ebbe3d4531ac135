#include "share_link.h"

#include "core/crc32.h"
#include "core/text_ids.h"
#include "files/data_file.h"

namespace {

constexpr char kFragmentKey[] = "zq614=";
constexpr char kBareScheme[] = "zq614:";
constexpr char kVersion[] = "1.";
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";

Error Refused(int reason) { return { ErrorCode::kLinkInvalid, { std::to_string(reason) } }; }

std::string Base64Url(const Bytes& bytes)
{
    std::string text;
    std::size_t i = 0;
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned group = (bytes[i] << 16) | (bytes[i + 1] << 8) | bytes[i + 2];
        for (int shift = 18; shift >= 0; shift -= 6)
            text += kAlphabet[(group >> shift) & 0x3F];
    }
    if (i + 1 == bytes.size()) {
        const unsigned group = bytes[i] << 16;
        text += kAlphabet[(group >> 18) & 0x3F];
        text += kAlphabet[(group >> 12) & 0x3F];
    } else if (i + 2 == bytes.size()) {
        const unsigned group = (bytes[i] << 16) | (bytes[i + 1] << 8);
        for (int shift = 18; shift >= 6; shift -= 6)
            text += kAlphabet[(group >> shift) & 0x3F];
    }
    return text;
}

int SextetOf(char c)
{
    if (c >= 'A' && c <= 'Z')
        return c - 'A';
    if (c >= 'a' && c <= 'z')
        return c - 'a' + 26;
    if (c >= '0' && c <= '9')
        return c - '0' + 52;
    if (c == '-')
        return 62;
    if (c == '_')
        return 63;
    return -1;
}

// Base64url without padding; nothing for any other character, a length no
// encoding gives, or bits left over that an encoder would have written 0.
std::optional<Bytes> FromBase64Url(const std::string& text)
{
    if (text.size() % 4 == 1)
        return std::nullopt;
    Bytes bytes;
    unsigned group = 0;
    int bits = 0;
    for (const char c : text) {
        const int sextet = SextetOf(c);
        if (sextet < 0)
            return std::nullopt;
        group = (group << 6) | static_cast<unsigned>(sextet);
        bits += 6;
        if (bits >= 8) {
            bits -= 8;
            bytes.push_back(static_cast<std::uint8_t>((group >> bits) & 0xFF));
        }
    }
    if ((group & ((1u << bits) - 1)) != 0)
        return std::nullopt;
    return bytes;
}

Bytes SumOf(const Bytes& bytes)
{
    const std::uint32_t crc = Crc32(bytes.data(), bytes.size());
    return { static_cast<std::uint8_t>(crc >> 24), static_cast<std::uint8_t>(crc >> 16),
        static_cast<std::uint8_t>(crc >> 8), static_cast<std::uint8_t>(crc) };
}

} // namespace

std::string MakeShareLink(const Bytes& dataFile, const std::string& base)
{
    const std::string data = kVersion + Base64Url(dataFile) + '.' + Base64Url(SumOf(dataFile));
    if (base.empty())
        return kBareScheme + data;
    return base.substr(0, base.find('#')) + '#' + kFragmentKey + data;
}

Result<Bytes> DataFileOfLink(const std::string& link)
{
    std::string fragment;
    const std::size_t hash = link.find('#');
    if (link.rfind(kBareScheme, 0) == 0)
        fragment = link.substr(sizeof kBareScheme - 1);
    else if (hash != std::string::npos
        && link.compare(hash + 1, sizeof kFragmentKey - 1, kFragmentKey) == 0)
        fragment = link.substr(hash + sizeof kFragmentKey);
    else
        return Refused(kTextLinkNotOurs);
    if (fragment.size() > kShareLinkMaxFragment)
        return Refused(kTextLinkTooLong);
    const std::size_t dot = fragment.find('.');
    if (dot == std::string::npos || dot == 0 || fragment.find_first_not_of("0123456789") < dot)
        return Refused(kTextLinkDamaged);
    if (fragment.compare(0, dot + 1, kVersion) != 0)
        return Refused(kTextLinkOtherVersion);
    const std::string rest = fragment.substr(dot + 1);
    const std::size_t sumDot = rest.rfind('.');
    if (sumDot == std::string::npos)
        return Refused(kTextLinkDamaged);
    const std::optional<Bytes> bytes = FromBase64Url(rest.substr(0, sumDot));
    const std::optional<Bytes> sum = FromBase64Url(rest.substr(sumDot + 1));
    if (!bytes || !sum || *sum != SumOf(*bytes))
        return Refused(kTextLinkDamaged);
    if (bytes->empty() || !AcceptDataFile(*bytes))
        return Error { ErrorCode::kNotDataFile, {} };
    return *bytes;
}
