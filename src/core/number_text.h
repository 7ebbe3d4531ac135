// Reading numbers from text, and writing durations.
#pragma once

#include <optional>
#include <string>

// The value of a text that is wholly a decimal number (blanks around it, a
// sign, a fraction and an exponent allowed), read in the "C" locale. Empty
// for anything else, including values beyond the range of a double.
std::optional<double> ParseNumber(const std::string& text);

// Seconds with one decimal, whatever the locale: "5.3"; below zero as 0.0.
std::string SecondsText(double seconds);
