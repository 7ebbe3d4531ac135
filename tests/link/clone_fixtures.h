// What the link's tests share about the ZQ-614's clone exchange: its layout
// written out rather than taken from the profile, and a failure in the
// command line's words.
#pragma once

#include "core/radio_profile.h"
#include "link/clone_protocol.h"

#include <string>

constexpr int kBlockCount = 49;
inline const CloneBytes kHandshake { 'K', 'V', 'D', 'A', '4', '6', '3' };
// What a write sends in place of the image's first block.
inline const CloneBytes kFirstWriteBlock { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
    0xFF, 0xFF, 0x00, 0xFF, 0xFF, 0x03, 0xFF };

inline std::string Reason(const CloneError& failure)
{
    return CloneErrorText(failure, Language::kEnglish);
}
