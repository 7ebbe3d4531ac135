// What the radio holds after a write: the transferred ranges of the image,
// with the fixed bytes the first block always carries.
#pragma once

#include "link/clone_protocol.h"

#include <algorithm>

inline E2prom AfterWrite(const E2prom& radio, const E2prom& image)
{
    E2prom expected = radio;
    CopyClonedRanges(image, expected);
    const CloneBytes& fixed = FixedFirstWriteBlock();
    std::copy(fixed.begin(), fixed.end(), expected.begin());
    return expected;
}
