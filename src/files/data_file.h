// The data file: the plain layout (tag "SLQFEO", ten 0xFF, the 4096-byte
// image) stored through the compressor.
#pragma once

#include "core/error.h"
#include "core/memory_image.h"
#include "files/compressor.h"
#include "files/file_size_limit.h"

#include <optional>
#include <string>

constexpr std::size_t kPlainLayoutSize = 4112;
constexpr std::size_t kPlainImageOffset = 16;

// The 4112-byte plain layout of an image.
Bytes BuildPlainLayout(const MemoryImage& image);

// The stored stream of an image, as it is written to disk.
Bytes EncodeDataFile(const MemoryImage& image);

// Decodes a stored stream and applies the acceptance rule (decodes, exactly
// 4112 bytes, tag compared byte for byte). Nothing when rejected.
std::optional<MemoryImage> AcceptDataFile(const Bytes& stored);

// Reads and accepts a data file. Fails with kFileUnreadable (with the
// system's description) or kNotDataFile: an empty file, one that is not
// accepted, or one larger than kMaxFileSize, of which no more than that
// is read.
Result<MemoryImage> ReadDataFile(const std::string& path);

// Writes the image as a data file to `path`, replacing it atomically (see
// ReplaceFileAtomically).
Result<void> WriteDataFile(const std::string& path, const MemoryImage& image);
