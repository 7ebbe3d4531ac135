#include "core/document.h"
#include "files/data_file.h"
#include "files/share_link.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

namespace {

Bytes FileBytes(const std::string& path)
{
    std::ifstream file(path, std::ios::binary);
    return Bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
}

// A programming of random channels: frequencies in the band, any flags.
MemoryImage RandomProgramming(std::mt19937& random)
{
    Document document;
    MemoryImage image = document.Image();
    for (int channel = 1; channel <= 16; ++channel) {
        if (random() % 4 == 0)
            continue;
        Channel programmed = NewChannel(
            Frequency { 40000000 + static_cast<std::int64_t>(random() % 5600) * 1250 });
        programmed.power = random() % 2 ? Power::kHigh : Power::kLow;
        programmed.bandwidth = random() % 2 ? Bandwidth::kWide : Bandwidth::kNarrow;
        WriteChannel(image, channel, programmed);
    }
    for (std::size_t address = 0x1C0; address < 0x1E0; ++address)
        image[address] = static_cast<std::uint8_t>(random());
    return image;
}

std::string Refusal(const std::string& link)
{
    const Result<Bytes> bytes = DataFileOfLink(link);
    return bytes ? std::string("accepted") : ErrorText(bytes.Failure(), Language::kEnglish);
}

} // namespace

TEST(ShareLinkTest, EveryDataFileComesBackByteForByte)
{
    std::vector<Bytes> files;
    for (const char* fixture : { "fuzz/corpus/data_file/default.dat",
             "fuzz/corpus/data_file/programmed.dat", "fuzz/corpus/data_file/uncompressed.dat",
             "docs/screenshot-channels.dat", "src/sim/demo/demo-radio.dat" }) {
        files.push_back(FileBytes(std::string(ZQ614_SOURCE_DIR) + "/" + fixture));
        ASSERT_TRUE(AcceptDataFile(files.back())) << fixture;
    }
    std::mt19937 random(614);
    for (int i = 0; i < 50; ++i)
        files.push_back(EncodeDataFile(RandomProgramming(random)));
    for (const Bytes& file : files) {
        for (const std::string base :
            { "", "https://example.org/zq614/", "https://x.test/p#old" }) {
            const std::string link = MakeShareLink(file, base);
            EXPECT_EQ(
                link.rfind(
                    base.empty() ? "zq614:1." : base.substr(0, base.find('#')) + "#zq614=1.", 0),
                0u)
                << link;
            const Result<Bytes> back = DataFileOfLink(link);
            ASSERT_TRUE(back) << ErrorText(back.Failure(), Language::kEnglish);
            EXPECT_EQ(back.Value(), file);
        }
    }
}

TEST(ShareLinkTest, RefusesWhatHoldsNoDataFile)
{
    const std::string good = MakeShareLink(EncodeDataFile(DefaultImage()), "https://e.org/");
    std::string changed = good;
    changed[good.size() / 2] = changed[good.size() / 2] == 'A' ? 'B' : 'A';
    const std::string damaged = "it is damaged (a character was changed, added or cut off)";
    const std::string notData = "Incorrect File Type.";
    const struct {
        std::string link;
        std::string reason;
    } kCases[] = {
        { good.substr(0, good.size() - 1), damaged },
        { good.substr(0, good.size() - 2), damaged },
        { good.substr(0, good.rfind('.')), damaged },
        { changed, damaged },
        { "zq614:2." + good.substr(good.find("1.") + 2),
            "it was made by another version of the program" },
        { "zq614:1.AB*D", damaged },
        { "zq614:1.", damaged },
        { "zq614:x.AAAA", damaged },
        { "https://e.org/#zq614=1." + std::string(1 << 20, 'A'), "it is longer than 16 KB" },
        { "zq614:1.aGVsbG8gd29ybGQ", damaged },
        { "zq614:1.aGVsbG8gd29ybGQ.DUoRhQ", notData }, // "hello world" with its CRC
        { "https://e.org/page", "it is not a link to a ZQ-614 programming" },
        { "", "it is not a link to a ZQ-614 programming" },
    };
    for (const auto& test : kCases)
        EXPECT_NE(Refusal(test.link).find(test.reason), std::string::npos) << test.link.substr(
            0, 80) << '\n' << Refusal(test.link);
}
