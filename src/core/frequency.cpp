#include "frequency.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::int64_t kUnitsPerMegahertz = 100000;
constexpr std::int64_t k5kHzStep = 500; // 10 Hz units
constexpr std::int64_t k6_25kHzStep = 625;
// Decimals of a 10 Hz count that a typed frequency keeps; with at most nine
// characters in the cell there are never more than three.
constexpr int kMaxCountDecimals = 9;
// Integer digits beyond which a typed megahertz value lies above any band.
constexpr std::size_t kMaxMegahertzDigits = 12;

std::int64_t PowerOfTen(int exponent)
{
    std::int64_t power = 1;
    for (int i = 0; i < exponent; ++i)
        power *= 10;
    return power;
}

// The multiple of `step` nearest to a non-negative value, halves up.
std::int64_t NearestMultiple(std::int64_t value, std::int64_t step)
{
    const std::int64_t below = value / step * step;
    return 2 * (value - below) >= step ? below + step : below;
}

std::int64_t Distance(std::int64_t a, std::int64_t b) { return a > b ? a - b : b - a; }

// FitFrequency for a count of 10 Hz units given as `scaled` / `unit`.
Frequency FitScaled(std::int64_t scaled, std::int64_t unit, const Band& band)
{
    if (scaled > band.high.tenHertz * unit)
        return band.high;
    if (scaled < band.low.tenHertz * unit)
        return band.low;
    const std::int64_t e = NearestMultiple(scaled, k5kHzStep * unit);
    const std::int64_t f = NearestMultiple(scaled, k6_25kHzStep * unit);
    const std::int64_t chosen = Distance(scaled, f) < Distance(scaled, e) ? f : e;
    return { chosen / unit };
}

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// The digits of a run, without its leading zeros.
std::string Significant(const std::string& digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

std::int64_t DigitsValue(const std::string& digits)
{
    std::int64_t value = 0;
    for (char digit : digits)
        value = value * 10 + (digit - '0');
    return value;
}

} // namespace

Frequency FitFrequency(Frequency value, const Band& band)
{
    return FitScaled(value.tenHertz, 1, band);
}

Frequency FitHertz(std::int64_t hertz, const Band& band) { return FitScaled(hertz, 10, band); }

std::string FrequencyText(Frequency frequency)
{
    char text[32];
    std::snprintf(text, sizeof text, "%lld.%05lld",
        static_cast<long long>(frequency.tenHertz / kUnitsPerMegahertz),
        static_cast<long long>(frequency.tenHertz % kUnitsPerMegahertz));
    return text;
}

TypedFrequency ReadTypedFrequency(const std::string& text, const Band& band)
{
    if (text.empty())
        return {};
    // The leading number: [sign] digits [. digits].
    std::size_t at = 0;
    const bool negative = at < text.size() && text[at] == '-';
    if (at < text.size() && (text[at] == '+' || text[at] == '-'))
        ++at;
    std::string whole;
    while (at < text.size() && IsDigit(text[at]))
        whole += text[at++];
    std::string fraction;
    if (at < text.size() && text[at] == '.')
        for (++at; at < text.size() && IsDigit(text[at]); ++at)
            fraction += text[at];
    if (whole.empty() && fraction.empty())
        whole = "0"; // no number at all, or a lone point: 0

    whole = Significant(whole);
    const bool zero = whole.empty() && Significant(fraction).empty();
    TypedFrequency entry;
    entry.outOfBand = true;
    if ((negative && !zero) || whole.size() > kMaxMegahertzDigits) {
        entry.frequency = negative ? band.low : band.high;
        return entry;
    }
    // The count of 10 Hz units: whole megahertz, five decimals of them, and
    // what the further decimals add as a fraction of a unit.
    fraction.resize(std::max<std::size_t>(fraction.size(), 5), '0');
    std::string rest = fraction.substr(5, kMaxCountDecimals);
    rest.erase(rest.find_last_not_of('0') + 1);
    const std::int64_t count
        = DigitsValue(whole) * kUnitsPerMegahertz + DigitsValue(fraction.substr(0, 5));
    const bool above = count > band.high.tenHertz || (count == band.high.tenHertz && !rest.empty());
    const bool below = count < band.low.tenHertz;
    entry.outOfBand = above || below;
    if (entry.outOfBand) {
        entry.frequency = above ? band.high : band.low;
        return entry;
    }
    const int decimals = static_cast<int>(rest.size());
    const std::int64_t unit = PowerOfTen(decimals);
    entry.frequency = FitScaled(count * unit + DigitsValue(rest), unit, band);
    return entry;
}
