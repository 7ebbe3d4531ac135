// What the radio holds after a write: the transferred ranges of the image,
// with the fixed bytes the first block always carries.
#pragma once

#include "clone_fixtures.h"

#include <algorithm>

inline MemoryImage AfterWrite(const MemoryImage& radio, const MemoryImage& image)
{
    MemoryImage expected = radio;
    CopyClonedRanges(kZq614.clone, image, expected);
    const CloneBytes& fixed = kFirstWriteBlock;
    std::copy(fixed.begin(), fixed.end(), expected.begin());
    return expected;
}
