// The embedded message: two lines of 32 bytes, one byte per character in
// Latin-1, 0xFF behind the text. The message keeps its bytes as stored, so
// a line that is not touched is written back as it was.
#pragma once

#include "error.h"
#include "memory_image.h"
#include "memory_map.h"

#include <array>
#include <cstdint>
#include <string>

struct EmbeddedMessage {
    std::array<std::uint8_t, kMessageLineCount * kMessageLineLength> bytes {};
};

// The Latin-1 texts of both lines, as the message dialog shows and returns them.
using MessageLines = std::array<std::string, kMessageLineCount>;

bool operator==(const EmbeddedMessage& left, const EmbeddedMessage& right);

EmbeddedMessage ReadEmbeddedMessage(const MemoryImage& image);
void WriteEmbeddedMessage(MemoryImage& image, const EmbeddedMessage& message);

// The Latin-1 bytes of line 0 or 1: each 16-byte half up to its first 0xFF,
// so text after an early end mark in the first half still shows.
std::string MessageLineText(const EmbeddedMessage& message, int line);
// Sets a line to its first 32 bytes, 0xFF behind them.
void SetMessageLineText(EmbeddedMessage& message, int line, const std::string& latin1);
// A line as the message dialog stores it: the text the line already shows
// (MessageLineText) leaves its bytes as they are, so CR, LF and the bytes
// behind an early end mark stay; another text is set by SetMessageLineText.
void EnterMessageLine(EmbeddedMessage& message, int line, const std::string& latin1);

// Between the message's Latin-1 and UTF-8; a character without a Latin-1
// code fails with kNotLatin1.
std::string Utf8FromLatin1(const std::string& latin1);
Result<std::string> Latin1FromUtf8(const std::string& utf8);
