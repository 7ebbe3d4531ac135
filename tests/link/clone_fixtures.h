// What the link's tests share about the ZQ-614's clone exchange: its layout
// written out rather than taken from the profile, a failure in the command
// line's words, and images to send.
#pragma once

#include "core/memory_image.h"
#include "core/radio_profile.h"
#include "link/clone_protocol.h"

#include <cstdint>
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

// An image in which neighbouring bytes differ; `salt` tells images apart.
inline MemoryImage Pattern(std::uint8_t salt)
{
    MemoryImage image;
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 7 + salt);
    return image;
}
