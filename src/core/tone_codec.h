// Decode and encode tones: none, CTCSS ("67.0") or DCS ("D023N", "D754I").
#pragma once

#include "e2prom.h"

#include <string>
#include <vector>

constexpr int kToneListSize = 265;

// "None" in the current language, the 50 CTCSS tones, the 107 DCS codes with
// N and the same codes with I.
std::vector<std::string> GetToneList();

// Tone text of channel n's decode field (kind beginning with "D") or encode
// field (any other kind). Never fails: unreadable fields show as no tone.
std::string GetTone(const E2prom& image, int channel, const std::string& kind);

// Writes a tone text into channel n's field. Returns false, writing nothing,
// when a DCS text has no three digits or a CTCSS value does not fit the field.
bool SetTone(E2prom& image, int channel, const std::string& kind, const std::string& tone);
