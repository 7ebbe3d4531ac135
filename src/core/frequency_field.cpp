#include "frequency_field.h"

#include <algorithm>

namespace {

constexpr std::uint8_t kErased = 0xFF;
constexpr std::int64_t kMaxCount = 99999999; // eight decimal digits
constexpr int kExponentDigit = 0xE;
// An exponent above this puts even a one-digit mantissa beyond any band.
constexpr std::int64_t kMaxExponent = 12;

} // namespace

std::optional<Frequency> DecodeFrequencyField(const FrequencyField& field, const Band& band)
{
    if (std::find(field.begin(), field.end(), kErased) != field.end())
        return std::nullopt;
    // The digits as text, most significant first: byte 3 high nibble first.
    std::array<int, 8> digits {};
    for (std::size_t i = 0; i < field.size(); ++i) {
        digits[2 * i] = field[3 - i] >> 4;
        digits[2 * i + 1] = field[3 - i] & 0x0F;
    }
    // A number text: decimal digits only, or digits, one E and digits again.
    std::int64_t mantissa = 0;
    std::int64_t exponent = 0;
    bool inExponent = false;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        const int digit = digits[i];
        const bool exponentMark
            = digit == kExponentDigit && !inExponent && i > 0 && i + 1 < digits.size();
        if (exponentMark) {
            inExponent = true;
            continue;
        }
        if (digit > 9)
            return band.low; // no number
        if (inExponent)
            exponent = exponent * 10 + digit;
        else
            mantissa = mantissa * 10 + digit;
    }
    if (mantissa == 0)
        return FitFrequency({ 0 }, band);
    if (exponent > kMaxExponent)
        return band.high;
    for (std::int64_t i = 0; i < exponent; ++i)
        mantissa *= 10;
    return FitFrequency({ mantissa }, band);
}

FrequencyField EncodeFrequencyField(Frequency frequency)
{
    std::int64_t remaining = std::clamp<std::int64_t>(frequency.tenHertz, 0, kMaxCount);
    FrequencyField field {};
    for (std::uint8_t& byte : field) {
        const auto pair = static_cast<int>(remaining % 100);
        byte = static_cast<std::uint8_t>((pair / 10) << 4 | (pair % 10));
        remaining /= 100;
    }
    return field;
}
