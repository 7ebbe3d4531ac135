#include "data_file.h"

#include "files/atomic_write.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>
#include <tuple>

namespace {

constexpr std::string_view kFileTag = "SLQFEO";
// The bytes between the tag and the image are written as 0xFF and never read.
constexpr std::uint8_t kHeaderFill = 0xFF;
constexpr std::size_t kReadChunk = 64 * 1024;

static_assert(kPlainImageOffset + std::tuple_size<MemoryImage>::value == kPlainLayoutSize);

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

// Reads a whole file, but stops once it holds more than `limit` bytes, so an
// endless or huge file costs no more than the limit.
Result<Bytes> ReadBounded(const std::string& path, std::size_t limit)
{
    const auto unreadable = [&path] {
        return Error { ErrorCode::kFileUnreadable, { path, std::strerror(errno) } };
    };
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file)
        return unreadable();
    Bytes content;
    while (content.size() <= limit) {
        const std::size_t start = content.size();
        content.resize(start + kReadChunk);
        const std::size_t got = std::fread(content.data() + start, 1, kReadChunk, file.get());
        content.resize(start + got);
        if (got < kReadChunk)
            break;
    }
    if (std::ferror(file.get()))
        return unreadable();
    return content;
}

} // namespace

Bytes BuildPlainLayout(const MemoryImage& image)
{
    Bytes layout(kPlainLayoutSize, kHeaderFill);
    std::copy(kFileTag.begin(), kFileTag.end(), layout.begin());
    std::copy(image.begin(), image.end(), layout.begin() + kPlainImageOffset);
    return layout;
}

Bytes EncodeDataFile(const MemoryImage& image)
{
    Bytes stored = BuildPlainLayout(image);
    EncodeData(stored);
    return stored;
}

std::optional<MemoryImage> AcceptDataFile(const Bytes& stored)
{
    if (stored.size() > kMaxFileSize)
        return std::nullopt;
    Bytes layout = stored;
    if (!DecodeData(layout) || layout.size() != kPlainLayoutSize
        || !std::equal(kFileTag.begin(), kFileTag.end(), layout.begin()))
        return std::nullopt;
    MemoryImage image;
    std::copy(layout.begin() + kPlainImageOffset, layout.end(), image.begin());
    return image;
}

Result<MemoryImage> ReadDataFile(const std::string& path)
{
    const Result<Bytes> stored = ReadBounded(path, kMaxFileSize);
    if (!stored)
        return stored.Failure();
    // AcceptDataFile refuses a file larger than the bound.
    const std::optional<MemoryImage> image = AcceptDataFile(stored.Value());
    if (!image)
        return Error { ErrorCode::kNotDataFile, { path } };
    return *image;
}

Result<void> WriteDataFile(const std::string& path, const MemoryImage& image)
{
    return ReplaceFileAtomically(path, EncodeDataFile(image));
}
