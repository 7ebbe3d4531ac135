#include "files/data_file.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <random>
#include <string>

namespace {

const Bytes kTag = { 'S', 'L', 'Q', 'F', 'E', 'O' };

MemoryImage RandomImage()
{
    std::mt19937 random(4096);
    MemoryImage image;
    for (std::uint8_t& value : image)
        value = static_cast<std::uint8_t>(random());
    return image;
}

// A plain layout stored without compression: its bytes and pass count 0.
Bytes StoredUncompressed(Bytes layout)
{
    layout.push_back(0x00);
    return layout;
}

TEST(DataFile, PlainLayoutIsTagFillAndImage)
{
    const MemoryImage image = RandomImage();
    const Bytes layout = BuildPlainLayout(image);
    ASSERT_EQ(layout.size(), kPlainLayoutSize);
    EXPECT_EQ(Bytes(layout.begin(), layout.begin() + 6), kTag);
    EXPECT_EQ(Bytes(layout.begin() + 6, layout.begin() + 16), Bytes(10, 0xFF));
    EXPECT_EQ(Bytes(layout.begin() + 16, layout.end()), Bytes(image.begin(), image.end()));
}

TEST(DataFile, StoredImageIsAcceptedAsItWas)
{
    for (const MemoryImage& image : { DefaultImage(), RandomImage() }) {
        const std::optional<MemoryImage> accepted = AcceptDataFile(EncodeDataFile(image));
        ASSERT_TRUE(accepted);
        EXPECT_EQ(*accepted, image);
    }
    // The mostly erased default image compresses well.
    EXPECT_LT(EncodeDataFile(DefaultImage()).size(), 200u);
}

TEST(DataFile, AcceptanceRule)
{
    const Bytes layout = BuildPlainLayout(RandomImage());
    Bytes lowerTag = layout;
    const std::string lower = "slqfeo";
    std::copy(lower.begin(), lower.end(), lowerTag.begin());
    Bytes lastLetterLower = layout;
    lastLetterLower[5] = 'o';
    Bytes otherFill = layout;
    for (std::size_t i = 6; i < 16; ++i)
        otherFill[i] = static_cast<std::uint8_t>(i);
    const Bytes shortLayout(layout.begin(), layout.end() - 1);
    Bytes longLayout = layout;
    longLayout.push_back(0xFF);
    Bytes compressedShort = shortLayout;
    EncodeData(compressedShort);
    Bytes truncated = EncodeDataFile(DefaultImage());
    truncated.erase(truncated.begin() + 5);

    const struct {
        std::string name;
        Bytes stored;
        bool accepted;
    } cases[] = {
        { "uncompressed, pass count 0", StoredUncompressed(layout), true },
        { "other values between tag and image", StoredUncompressed(otherFill), true },
        { "4111 bytes", StoredUncompressed(shortLayout), false },
        { "4111 bytes, compressed", compressedShort, false },
        { "4113 bytes", StoredUncompressed(longLayout), false },
        { "tag in another case", StoredUncompressed(lowerTag), false },
        { "one tag letter in another case", StoredUncompressed(lastLetterLower), false },
        { "stream that does not decode", truncated, false },
        { "empty", {}, false },
        { "larger than a data file can be", Bytes(kMaxFileSize + 1, 0x00), false },
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::optional<MemoryImage> accepted = AcceptDataFile(c.stored);
        ASSERT_EQ(accepted.has_value(), c.accepted);
        if (accepted) {
            EXPECT_TRUE(std::equal(accepted->begin(), accepted->end(), c.stored.begin() + 16));
        }
    }
}

TEST(DataFile, ReadReportsEachOutcome)
{
    TempFolder folder;
    const std::string good = folder.File("good.dat");
    const std::string empty = folder.File("empty.dat");
    const std::string foreign = folder.File("foreign.dat");
    const std::string huge = folder.File("huge.dat");
    const std::string missing = folder.File("missing.dat");
    WriteFile(good, EncodeDataFile(RandomImage()));
    WriteFile(empty, {});
    WriteFile(foreign, { 'h', 'e', 'l', 'l', 'o' });
    WriteFile(huge, StoredUncompressed(Bytes(kMaxFileSize + 1, 0x00)));

    const std::string directory = folder.Path().string();
    const Error errors[] = {
        { ErrorCode::kNotDataFile, { empty } },
        { ErrorCode::kNotDataFile, { foreign } },
        { ErrorCode::kNotDataFile, { huge } },
        { ErrorCode::kFileUnreadable, { missing, "No such file or directory" } },
        { ErrorCode::kFileUnreadable, { directory, "Is a directory" } },
    };
    for (const Error& error : errors) {
        const Result<MemoryImage> read = ReadDataFile(error.details.front());
        ASSERT_FALSE(read) << error.details.front();
        EXPECT_EQ(read.Failure(), error);
    }
    const Result<MemoryImage> read = ReadDataFile(good);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.Value(), RandomImage());
}

TEST(DataFile, EndlessFileIsRejectedAfterTheBound)
{
    if (!std::ifstream("/dev/zero"))
        GTEST_SKIP() << "no /dev/zero on this system";
    const Result<MemoryImage> read = ReadDataFile("/dev/zero");
    ASSERT_FALSE(read);
    EXPECT_EQ(read.Failure().code, ErrorCode::kNotDataFile);
}

TEST(DataFile, WrittenFileReadsBackAndReplacesALongerOne)
{
    TempFolder folder;
    const std::string path = folder.File("radio.dat");
    WriteFile(path, Bytes(20000, 0x55));
    const MemoryImage image = DefaultImage();

    ASSERT_TRUE(WriteDataFile(path, image));
    EXPECT_EQ(ReadFile(path), EncodeDataFile(image));
    const Result<MemoryImage> read = ReadDataFile(path);
    ASSERT_TRUE(read);
    EXPECT_EQ(read.Value(), image);
}

} // namespace
