// UTF-8 text on a terminal: what may be printed of it, and how many columns
// it takes.
#pragma once

#include <cstddef>
#include <string>

// The text with control characters (C0, DEL, C1) and bytes that are no UTF-8
// replaced by '?', so that text from a file cannot drive the terminal: no
// escape sequence reaches it, not even one hidden in a broken multi-byte
// sequence.
std::string PrintableText(const std::string& utf8);

// Columns the text takes: CJK characters take two, everything else one.
std::size_t DisplayWidth(const std::string& utf8);
