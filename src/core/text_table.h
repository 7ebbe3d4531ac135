// The numbered text table: English texts 1000-1999, the Chinese text of
// English number n at n + 1000. Texts are UTF-8.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Text of base number `base` in `language` (0 English, 1 Chinese). An unknown
// number gives the empty text.
const std::string& GetText(int base, std::uint8_t language);

// Text of base number `base` in the current language (gbytLanguage).
const std::string& GetText(int base);

// Text of `base` in the current language with %1, %2, ... replaced by `args`
// in turn; the word order of a language decides where each one goes.
std::string FormatText(int base, const std::vector<std::string>& args);
