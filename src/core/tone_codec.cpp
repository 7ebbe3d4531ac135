#include "tone_codec.h"

#include "number_text.h"
#include "text_table.h"

#include <cstdio>
#include <iterator>

namespace {

constexpr int kNoToneText = 1137;

constexpr const char* kCtcssTones[]
    = { "67.0", "69.3", "71.9", "74.4", "77.0", "79.7", "82.5", "85.4", "88.5", "91.5", "94.8",
          "97.4", "100.0", "103.5", "107.2", "110.9", "114.8", "118.8", "123.0", "127.3", "131.8",
          "136.5", "141.3", "146.2", "151.4", "156.7", "159.8", "162.2", "165.5", "167.9", "171.3",
          "173.8", "177.3", "179.9", "183.5", "186.2", "189.9", "192.8", "196.6", "199.5", "203.5",
          "206.5", "210.7", "218.1", "225.7", "229.1", "233.6", "241.8", "250.3", "254.1" };

constexpr const char* kDcsCodes[] = { "017", "023", "025", "026", "031", "032", "036", "043", "047",
    "050", "051", "053", "054", "065", "071", "072", "073", "074", "114", "115", "116", "122",
    "125", "131", "132", "134", "143", "145", "152", "155", "156", "162", "165", "172", "174",
    "205", "212", "223", "225", "226", "243", "244", "245", "246", "251", "252", "255", "261",
    "263", "265", "266", "271", "274", "306", "311", "315", "325", "331", "332", "343", "346",
    "351", "356", "364", "365", "371", "411", "412", "413", "423", "431", "432", "445", "446",
    "452", "454", "455", "462", "464", "465", "466", "503", "506", "516", "523", "526", "532",
    "546", "565", "606", "612", "624", "627", "631", "632", "645", "654", "662", "664", "703",
    "712", "723", "731", "732", "734", "743", "754" };

static_assert(1 + std::size(kCtcssTones) + 2 * std::size(kDcsCodes) == kToneListSize);

constexpr std::uint8_t kDcsFlag = 0x20; // H bit 5
constexpr std::uint8_t kInvertedFlag = 0x80; // H bit 7
constexpr std::uint8_t kDcsNormalHigh = 0x28; // bit 5 and the always-set bit 3
constexpr std::uint8_t kDcsInvertedHigh = 0xA8;

std::size_t FieldAddress(int channel, const std::string& kind)
{
    const bool decode = !kind.empty() && kind[0] == 'D';
    return RecordAddress(channel, decode ? kDecodeToneByte : kEncodeToneByte);
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

} // namespace

std::vector<std::string> GetToneList()
{
    std::vector<std::string> list;
    list.reserve(kToneListSize);
    list.push_back(GetText(kNoToneText));
    for (const char* tone : kCtcssTones)
        list.emplace_back(tone);
    for (const char* suffix : { "N", "I" })
        for (const char* code : kDcsCodes)
            list.push_back(std::string("D") + code + suffix);
    return list;
}

std::string GetTone(const E2prom& image, int channel, const std::string& kind)
{
    if (channel < 1 || channel > kChannelCount)
        return GetText(kNoToneText);
    const std::size_t address = FieldAddress(channel, kind);
    const std::uint8_t low = image[address];
    const std::uint8_t high = image[address + 1];
    if (low == kErased || high == kErased)
        return GetText(kNoToneText);
    char text[16];
    if (high & kDcsFlag) {
        const int code = (high & 0x01) << 8 | low;
        std::snprintf(text, sizeof text, "D%d%d%d%c", code / 64, code % 64 / 8, code % 8,
            (high & kInvertedFlag) ? 'I' : 'N');
        return text;
    }
    if (high >= 0x80)
        return GetText(kNoToneText);
    const int tenths = high << 8 | low;
    std::snprintf(text, sizeof text, "%d.%d", tenths / 10, tenths % 10);
    return text;
}

bool SetTone(E2prom& image, int channel, const std::string& kind, const std::string& tone)
{
    if (channel < 1 || channel > kChannelCount)
        return false;
    std::uint8_t low = kErased;
    std::uint8_t high = kErased;
    if (tone == GetText(kNoToneText)) {
        // no tone: both bytes erased
    } else if (!tone.empty() && tone[0] == 'D') {
        if (tone.size() < 4 || !IsDigit(tone[1]) || !IsDigit(tone[2]) || !IsDigit(tone[3]))
            return false;
        const int code = 64 * (tone[1] - '0') + 8 * (tone[2] - '0') + (tone[3] - '0');
        low = static_cast<std::uint8_t>(code % 256);
        high = static_cast<std::uint8_t>(
            code / 256 | (tone.back() == 'I' ? kDcsInvertedHigh : kDcsNormalHigh));
    } else {
        const double tenths = RoundHalfToEven(LeadingNumber(tone) * 10.0);
        if (!(tenths >= 0 && tenths <= 0xFFFF))
            return false;
        const auto value = static_cast<int>(tenths);
        low = static_cast<std::uint8_t>(value % 256);
        high = static_cast<std::uint8_t>(value / 256);
    }
    const std::size_t address = FieldAddress(channel, kind);
    image[address] = low;
    image[address + 1] = high;
    return true;
}
