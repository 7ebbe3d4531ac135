// The data file: the plain layout (tag "SLQFEO", ten 0xFF, the 4096-byte
// image) stored through the compressor.
#pragma once

#include "core/e2prom.h"
#include "files/atomic_write.h"
#include "files/compressor.h"

#include <optional>
#include <string>

constexpr std::size_t kPlainLayoutSize = 4112;
constexpr std::size_t kPlainImageOffset = 16;
// Stored files larger than this are refused without decoding.
constexpr std::size_t kMaxDataFileSize = 1u << 20;

// The 4112-byte plain layout of an image.
Bytes BuildPlainLayout(const E2prom& image);

// The stored stream of an image, as it is written to disk.
Bytes EncodeDataFile(const E2prom& image);

// Decodes a stored stream and applies the acceptance rule (decodes, exactly
// 4112 bytes, tag compared byte for byte). Empty when rejected.
std::optional<E2prom> AcceptDataFile(const Bytes& stored);

struct DataFileRead {
    enum class Status { kOk, kUnreadable, kEmpty, kRejected };
    Status status = Status::kUnreadable;
    E2prom image {};
    std::string error; // the system's description when unreadable
};

// Reads and accepts a data file. A file larger than kMaxDataFileSize is
// rejected after reading no more than that.
DataFileRead ReadDataFile(const std::string& path);

// Writes the image as a data file to `path` (atomic replace). Returns the
// empty text on success, otherwise what failed and the system's description
// of why, as ReplaceFileAtomically does.
std::string WriteDataFile(const std::string& path, const E2prom& image);
