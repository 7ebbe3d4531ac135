// A frequency field of a channel record: eight packed BCD digits of 10 Hz
// units, least significant byte first (439.12500 MHz is 00 25 91 43).
#pragma once

#include "frequency.h"

#include <array>
#include <cstdint>
#include <optional>

using FrequencyField = std::array<std::uint8_t, 4>; // in address order

// The frequency a field shows; nothing when it is not programmed (any byte
// 0xFF). The eight hexadecimal digits are read as a decimal number text,
// so bytes outside BCD still show something: a digit E between digits is an
// exponent ("82E97987" lies far above the band), any other letter makes the
// text no number, which shows as the lower band edge. The value is then
// fitted to the band (FitFrequency).
std::optional<Frequency> DecodeFrequencyField(const FrequencyField& field, const Band& band);

// The field of a frequency; a count outside the eight digits is held to them.
FrequencyField EncodeFrequencyField(Frequency frequency);
