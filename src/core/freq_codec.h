// Channel frequencies: 8 packed BCD digits of 10 Hz units, least significant
// byte first, shown as megahertz with five decimals ("439.12500").
#pragma once

#include "e2prom.h"

#include <string>

// Normalises a count of 10 Hz units given as text to the nearer point of the
// 5 kHz and 6.25 kHz rasters, held within gintBandLow..gintBandHigh. Never
// fails: a text that is no number gives the lower band edge.
std::string RoundFreq(const std::string& countText);

// Display text of channel n's receive ("Rx") or transmit (anything else)
// frequency; empty when the field is unprogrammed.
std::string GetFreq(const E2prom& image, int channel, const std::string& direction);

// Writes a display text (as RoundFreq makes) into channel n's field. Returns
// false, writing nothing, when the text is no number or does not fit eight
// BCD digits.
bool SetFreq(E2prom& image, int channel, const std::string& direction, const std::string& text);
