#include "freq_codec.h"

#include "app_state.h"
#include "number_text.h"

#include <cmath>
#include <cstdint>
#include <cstdio>

namespace {

constexpr double kUnitsPerMHz = 100000.0; // 10 Hz units
constexpr double k5kHzStep = 500.0;
constexpr double k6_25kHzStep = 625.0;
constexpr std::int64_t kMaxBcdCount = 99999999;

std::size_t FieldAddress(int channel, const std::string& direction)
{
    return RecordAddress(channel, direction == "Rx" ? kRxFreqByte : kTxFreqByte);
}

// "0.00000" of a whole count of 10 Hz units: exact, no rounding involved.
std::string CountToDisplay(std::int64_t count)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%05lld", static_cast<long long>(count / 100000),
        static_cast<long long>(count % 100000));
    return text;
}

std::string BandEdge(std::int16_t mhz)
{
    return CountToDisplay(static_cast<std::int64_t>(mhz) * 100000);
}

} // namespace

std::string RoundFreq(const std::string& countText)
{
    // A count too large for a double is still above the band; only a text
    // that is no number at all gives the lower edge.
    const std::optional<double> parsed = ParseNumberOrInfinity(countText);
    if (!parsed)
        return BandEdge(gintBandLow);
    const double v = *parsed;
    // The band test uses the unrounded value; checking the top first keeps the
    // grid arithmetic within a few hundred million for any input.
    if (v > gintBandHigh * kUnitsPerMHz)
        return BandEdge(gintBandHigh);
    if (v < gintBandLow * kUnitsPerMHz)
        return BandEdge(gintBandLow);
    const double e = RoundHalfAwayFromZero(v / k5kHzStep) * k5kHzStep;
    const double f = RoundHalfAwayFromZero(v / k6_25kHzStep) * k6_25kHzStep;
    // On equal distance the 5 kHz point wins.
    const double chosen = std::fabs(v - f) < std::fabs(v - e) ? f : e;
    return CountToDisplay(static_cast<std::int64_t>(chosen));
}

std::string GetFreq(const E2prom& image, int channel, const std::string& direction)
{
    if (channel < 1 || channel > kChannelCount)
        return {};
    const std::size_t address = FieldAddress(channel, direction);
    for (int i = 0; i < 4; ++i)
        if (image[address + i] == kErased)
            return {};
    // Each byte contributes its two hexadecimal digits, most significant byte
    // first; digits A-F are left for RoundFreq to judge.
    char countText[9];
    std::snprintf(countText, sizeof countText, "%02X%02X%02X%02X", image[address + 3],
        image[address + 2], image[address + 1], image[address]);
    return RoundFreq(countText);
}

bool SetFreq(E2prom& image, int channel, const std::string& direction, const std::string& text)
{
    const std::optional<double> mhz = ParseNumber(text);
    if (!mhz || channel < 1 || channel > kChannelCount)
        return false;
    const double count = RoundHalfAwayFromZero(*mhz * kUnitsPerMHz);
    if (!(count >= 0 && count <= static_cast<double>(kMaxBcdCount)))
        return false;
    // Two decimal digits read as one hexadecimal byte: the BCD packing.
    auto remaining = static_cast<std::int64_t>(count);
    const std::size_t address = FieldAddress(channel, direction);
    for (int i = 0; i < 4; ++i) {
        const auto pair = static_cast<int>(remaining % 100);
        image[address + i] = static_cast<std::uint8_t>((pair / 10) << 4 | (pair % 10));
        remaining /= 100;
    }
    return true;
}
