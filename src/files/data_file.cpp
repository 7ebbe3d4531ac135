#include "data_file.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <string_view>

namespace {

constexpr std::string_view kFileTag = "SLQFEO";
// The bytes between the tag and the image are written as 0xFF and never read.
constexpr std::uint8_t kHeaderFill = 0xFF;
constexpr std::size_t kReadChunk = 64 * 1024;

static_assert(kPlainImageOffset + kE2promSize == kPlainLayoutSize);

struct FileCloser {
    void operator()(std::FILE* file) const { std::fclose(file); }
};

enum class ReadOutcome { kRead, kTooLarge, kFailed };

// Reads a whole file of at most `limit` bytes; stops reading once it has
// seen more, so an endless or huge file costs no more than the limit.
ReadOutcome ReadBounded(
    const std::string& path, std::size_t limit, Bytes& content, std::string& error)
{
    const std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
    if (!file) {
        error = std::strerror(errno);
        return ReadOutcome::kFailed;
    }
    content.clear();
    while (content.size() <= limit) {
        const std::size_t start = content.size();
        content.resize(start + kReadChunk);
        const std::size_t got = std::fread(content.data() + start, 1, kReadChunk, file.get());
        content.resize(start + got);
        if (got < kReadChunk)
            break;
    }
    if (std::ferror(file.get())) {
        error = std::strerror(errno);
        return ReadOutcome::kFailed;
    }
    return content.size() > limit ? ReadOutcome::kTooLarge : ReadOutcome::kRead;
}

} // namespace

Bytes BuildPlainLayout(const E2prom& image)
{
    Bytes layout(kPlainLayoutSize, kHeaderFill);
    std::copy(kFileTag.begin(), kFileTag.end(), layout.begin());
    std::copy(image.begin(), image.end(), layout.begin() + kPlainImageOffset);
    return layout;
}

Bytes EncodeDataFile(const E2prom& image)
{
    Bytes stored = BuildPlainLayout(image);
    EncodeData(stored);
    return stored;
}

std::optional<E2prom> AcceptDataFile(const Bytes& stored)
{
    if (stored.size() > kMaxDataFileSize)
        return std::nullopt;
    Bytes layout = stored;
    if (!DecodeData(layout) || layout.size() != kPlainLayoutSize
        || !std::equal(kFileTag.begin(), kFileTag.end(), layout.begin()))
        return std::nullopt;
    E2prom image;
    std::copy(layout.begin() + kPlainImageOffset, layout.end(), image.begin());
    return image;
}

DataFileRead ReadDataFile(const std::string& path)
{
    DataFileRead read;
    Bytes stored;
    switch (ReadBounded(path, kMaxDataFileSize, stored, read.error)) {
    case ReadOutcome::kFailed:
        read.status = DataFileRead::Status::kUnreadable;
        return read;
    case ReadOutcome::kTooLarge:
        read.status = DataFileRead::Status::kRejected;
        return read;
    case ReadOutcome::kRead:
        break;
    }
    if (stored.empty()) {
        read.status = DataFileRead::Status::kEmpty;
        return read;
    }
    const std::optional<E2prom> image = AcceptDataFile(stored);
    if (!image) {
        read.status = DataFileRead::Status::kRejected;
        return read;
    }
    read.status = DataFileRead::Status::kOk;
    read.image = *image;
    return read;
}

std::string WriteDataFile(const std::string& path, const E2prom& image)
{
    return ReplaceFileAtomically(path, EncodeDataFile(image));
}
