// Reading numbers from text and writing them by the program's fixed patterns.
#pragma once

#include <optional>
#include <string>

// The value of a text that is wholly a decimal number (blanks around it, a
// sign, a fraction and an exponent allowed). Empty for anything else,
// including values beyond the range of a double.
std::optional<double> ParseNumber(const std::string& text);

// As ParseNumber, but a number beyond the range of a double ("82E97987")
// reads as the infinity of its sign.
std::optional<double> ParseNumberOrInfinity(const std::string& text);

// The value of the longest leading decimal number of a text ("12.3.4" reads
// 12.3, "." and "" read 0).
double LeadingNumber(const std::string& text);

// Rounds half away from zero, as the "0", "0.0", "0.00000" and "00000000"
// text patterns do.
double RoundHalfAwayFromZero(double value);

// Rounds half to even, as a conversion to a small integer does.
double RoundHalfToEven(double value);
