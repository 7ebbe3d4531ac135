// The two 32-byte embedded message lines at 0x300 and 0x320, one byte per
// character; the bytes behind the text are 0xFF.
#pragma once

#include "e2prom.h"

#include <string>

// The bytes of line 0 or 1: each 16-byte half up to its first 0xFF.
std::string ReadMessageLine(const E2prom& image, int line);

// Writes both lines (their first 32 bytes), 0xFF behind the text.
void StoreMessage(E2prom& image, const std::string& line1, const std::string& line2);

// Converts between the single-byte code page of the lines (Latin-1) and UTF-8.
std::string Latin1ToUtf8(const std::string& bytes);
// Returns false when a character has no Latin-1 code.
bool Utf8ToLatin1(const std::string& utf8, std::string& bytes);
