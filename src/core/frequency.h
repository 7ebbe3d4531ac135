// Channel frequencies as whole counts of 10 Hz units, the unit the radio
// stores them in; megahertz text is made only for display.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

struct Frequency {
    std::int64_t tenHertz = 0;

    static constexpr Frequency FromMegahertz(std::int64_t megahertz)
    {
        return { megahertz * 100000 };
    }
};

constexpr bool operator==(Frequency left, Frequency right)
{
    return left.tenHertz == right.tenHertz;
}
constexpr bool operator!=(Frequency left, Frequency right) { return !(left == right); }
constexpr bool operator<(Frequency left, Frequency right) { return left.tenHertz < right.tenHertz; }
constexpr bool operator>(Frequency left, Frequency right) { return right < left; }

// The frequencies a channel may hold, both edges included.
struct Band {
    Frequency low;
    Frequency high;
};

// The channel frequency that a value becomes: the upper band edge above the
// band, the lower one below it, otherwise the nearer point of the 5 kHz and
// 6.25 kHz rasters (the 5 kHz point on equal distance; halves round up). The
// band test uses the value before it is snapped, so a value just below the
// upper edge may snap onto it.
Frequency FitFrequency(Frequency value, const Band& band);
// The same for a value in hertz, which may lie between two 10 Hz units.
Frequency FitHertz(std::int64_t hertz, const Band& band);

// Megahertz with five decimals: "439.12500".
std::string FrequencyText(Frequency frequency);

// What a frequency typed into a channel cell becomes.
struct TypedFrequency {
    std::optional<Frequency> frequency; // nothing for the empty text
    bool outOfBand = false; // the typed value lies outside the band: warn first
};

// Reads a typed frequency in megahertz as its longest leading decimal number
// ("12.3.4" reads 12.3, "." and a text without digits read 0), tells whether
// it lies outside the band and fits it to the band with FitFrequency.
TypedFrequency ReadTypedFrequency(const std::string& text, const Band& band);
