// The numbered text table: every caption, list item and message that depends
// on the language, English and Chinese, by base number (text_ids.h names the
// ones the program uses). Texts are UTF-8.
#pragma once

#include "language.h"

#include <string>
#include <vector>

// Text of base number `base` in `language`; the empty text for a number the
// table does not hold.
std::string Text(int base, Language language);

// Text of `base` with %1, %2, ... replaced by `args` in turn, each once: the
// word order of a language decides where each one goes. A %n without an
// argument stays as it is.
std::string FormatText(int base, Language language, const std::vector<std::string>& args);
