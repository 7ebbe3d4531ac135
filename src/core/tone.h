// Decode and encode tones: none, a CTCSS tone (tenths of a hertz) or a DCS
// code with its polarity, and their two-byte field in a channel record.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

struct Tone {
    enum class Kind { kNone, kCtcss, kDcs };

    Kind kind = Kind::kNone;
    int value = 0; // CTCSS: tenths of a hertz (0-65535); DCS: the code 0-511
    bool inverted = false; // DCS polarity

    static constexpr Tone None() { return {}; }
    static constexpr Tone Ctcss(int tenths) { return { Kind::kCtcss, tenths, false }; }
    static constexpr Tone Dcs(int code, bool inverted) { return { Kind::kDcs, code, inverted }; }
};

constexpr bool operator==(const Tone& left, const Tone& right)
{
    return left.kind == right.kind && left.value == right.value && left.inverted == right.inverted;
}
constexpr bool operator!=(const Tone& left, const Tone& right) { return !(left == right); }

// The tones a user chooses from, 265 in this order: none, the 50 CTCSS
// tones, the 107 DCS codes normal, the same codes inverted.
const std::vector<Tone>& ToneList();

using ToneField = std::array<std::uint8_t, 2>; // low byte, high byte

// The tone of a field. Either byte 0xFF is no tone; high-byte bit 5 is DCS
// with the 9-bit code in bit 0 and the low byte, bit 7 the inverted polarity
// (bit 3 is not looked at); otherwise CTCSS, and a high byte of 0x80 or more
// is no tone.
Tone DecodeToneField(const ToneField& field);

// The field of a tone; DCS always with high-byte bit 3 set.
ToneField EncodeToneField(const Tone& tone);
