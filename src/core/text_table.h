// The numbered text table: English texts 1000-1999, the Chinese text of
// English number n at n + 1000. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>

// Text of base number `base` in `language` (0 English, 1 Chinese). An unknown
// number gives the empty text.
const std::string& GetText(int base, std::uint8_t language);

// Text of base number `base` in the current language (gbytLanguage).
const std::string& GetText(int base);
