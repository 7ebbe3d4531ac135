#include "tone.h"

#include <algorithm>
#include <iterator>

namespace {

constexpr int kCtcssTenths[] = { 670, 693, 719, 744, 770, 797, 825, 854, 885, 915, 948, 974, 1000,
    1035, 1072, 1109, 1148, 1188, 1230, 1273, 1318, 1365, 1413, 1462, 1514, 1567, 1598, 1622, 1655,
    1679, 1713, 1738, 1773, 1799, 1835, 1862, 1899, 1928, 1966, 1995, 2035, 2065, 2107, 2181, 2257,
    2291, 2336, 2418, 2503, 2541 };

// The codes as their octal digits read.
constexpr int kDcsCodes[] = { 017, 023, 025, 026, 031, 032, 036, 043, 047, 050, 051, 053, 054, 065,
    071, 072, 073, 074, 0114, 0115, 0116, 0122, 0125, 0131, 0132, 0134, 0143, 0145, 0152, 0155,
    0156, 0162, 0165, 0172, 0174, 0205, 0212, 0223, 0225, 0226, 0243, 0244, 0245, 0246, 0251, 0252,
    0255, 0261, 0263, 0265, 0266, 0271, 0274, 0306, 0311, 0315, 0325, 0331, 0332, 0343, 0346, 0351,
    0356, 0364, 0365, 0371, 0411, 0412, 0413, 0423, 0431, 0432, 0445, 0446, 0452, 0454, 0455, 0462,
    0464, 0465, 0466, 0503, 0506, 0516, 0523, 0526, 0532, 0546, 0565, 0606, 0612, 0624, 0627, 0631,
    0632, 0645, 0654, 0662, 0664, 0703, 0712, 0723, 0731, 0732, 0734, 0743, 0754 };

static_assert(std::size(kCtcssTenths) == 50 && std::size(kDcsCodes) == 107);

constexpr std::uint8_t kErased = 0xFF;
constexpr std::uint8_t kDcsBit = 0x20; // high byte bit 5
constexpr std::uint8_t kInvertedBit = 0x80; // high byte bit 7
constexpr std::uint8_t kDcsMarkBits = 0x08; // bit 3, always written for DCS
constexpr int kMaxCode = 0x1FF;
constexpr int kMaxTenths = 0xFFFF;

std::vector<Tone> BuildToneList()
{
    std::vector<Tone> list { Tone::None() };
    for (int tenths : kCtcssTenths)
        list.push_back(Tone::Ctcss(tenths));
    for (bool inverted : { false, true })
        for (int code : kDcsCodes)
            list.push_back(Tone::Dcs(code, inverted));
    return list;
}

} // namespace

const std::vector<Tone>& ToneList()
{
    static const std::vector<Tone> list = BuildToneList();
    return list;
}

Tone DecodeToneField(const ToneField& field)
{
    const auto [low, high] = field;
    if (low == kErased || high == kErased)
        return Tone::None();
    if (high & kDcsBit)
        return Tone::Dcs((high & 0x01) << 8 | low, (high & kInvertedBit) != 0);
    if (high & kInvertedBit)
        return Tone::None();
    return Tone::Ctcss(high << 8 | low);
}

ToneField EncodeToneField(const Tone& tone)
{
    switch (tone.kind) {
    case Tone::Kind::kCtcss: {
        const int tenths = std::clamp(tone.value, 0, kMaxTenths);
        return { static_cast<std::uint8_t>(tenths & 0xFF), static_cast<std::uint8_t>(tenths >> 8) };
    }
    case Tone::Kind::kDcs: {
        const int code = std::clamp(tone.value, 0, kMaxCode);
        const int high = code >> 8 | kDcsBit | kDcsMarkBits | (tone.inverted ? kInvertedBit : 0);
        return { static_cast<std::uint8_t>(code & 0xFF), static_cast<std::uint8_t>(high) };
    }
    case Tone::Kind::kNone:
        break;
    }
    return { kErased, kErased };
}
