// The largest file the program reads, and the largest text it takes from the
// clipboard: a data file, a CSV file, pasted channel rows. Sixteen channels
// take a few kilobytes; anything larger is refused before it is read whole.
#pragma once

#include <cstddef>

constexpr std::size_t kMaxFileSize = 1u << 20;
