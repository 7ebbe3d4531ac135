#include "core/app_state.h"
#include "core/tone_codec.h"

#include <gtest/gtest.h>

namespace {

struct ToneCase {
    const char* text;
    std::uint8_t low;
    std::uint8_t high;
};

class ToneFieldTest : public testing::TestWithParam<ToneCase> { };

TEST_P(ToneFieldTest, StoresAndReadsBack)
{
    gbytLanguage = kEnglish;
    E2prom image;
    image.fill(0xFF);
    ASSERT_TRUE(SetTone(image, 4, "Dec", GetParam().text));
    EXPECT_EQ(image[RecordAddress(4, 8)], GetParam().low);
    EXPECT_EQ(image[RecordAddress(4, 9)], GetParam().high);
    EXPECT_EQ(GetTone(image, 4, "Dec"), GetParam().text);
}

INSTANTIATE_TEST_SUITE_P(Cases, ToneFieldTest,
    testing::Values(ToneCase { "67.0", 0x9E, 0x02 }, ToneCase { "254.1", 0xED, 0x09 },
        ToneCase { "D017N", 0x0F, 0x28 }, ToneCase { "D754I", 0xEC, 0xA9 },
        ToneCase { "D023N", 0x13, 0x28 }, ToneCase { "D754N", 0xEC, 0x29 },
        ToneCase { "None", 0xFF, 0xFF }));

TEST(GetTone, ReadsUnusualFields)
{
    gbytLanguage = kEnglish;
    const struct {
        std::uint8_t low, high;
        const char* text;
    } cases[] = {
        { 0x13, 0x20, "D023N" }, // DCS without bit 3
        { 0x13, 0xA0, "D023I" }, { 0xFF, 0x02, "None" }, { 0x9E, 0xFF, "None" },
        { 0x00, 0x00, "0.0" }, { 0x00, 0x80, "None" }, // CTCSS above 0x7FFF tenths
    };
    for (const auto& c : cases) {
        E2prom image;
        image.fill(0xFF);
        image[RecordAddress(1, 10)] = c.low;
        image[RecordAddress(1, 11)] = c.high;
        EXPECT_EQ(GetTone(image, 1, "Enc"), c.text) << int(c.low) << ' ' << int(c.high);
    }
}

TEST(SetTone, EncodeChangesOnlyItsTwoBytes)
{
    E2prom image;
    image.fill(0x55);
    E2prom expected = image;
    ASSERT_TRUE(SetTone(image, 16, "Enc", "100.0"));
    expected[RecordAddress(16, 10)] = 0xE8;
    expected[RecordAddress(16, 11)] = 0x03;
    EXPECT_EQ(image, expected);
    EXPECT_FALSE(SetTone(image, 16, "Enc", "DX23N"));
    EXPECT_EQ(image, expected);
    ASSERT_TRUE(SetTone(image, 16, "Enc", "abc")); // not a number: stored as 0
    EXPECT_EQ(image[RecordAddress(16, 10)], 0x00);
    EXPECT_EQ(image[RecordAddress(16, 11)], 0x00);
}

TEST(ToneList, HasTheToneTextsInOrderAndFollowsTheLanguage)
{
    gbytLanguage = kChinese;
    std::vector<std::string> list = GetToneList();
    ASSERT_EQ(list.size(), 265u);
    EXPECT_EQ(list[0], "无");
    EXPECT_EQ(list[1], "67.0");
    EXPECT_EQ(list[50], "254.1");
    EXPECT_EQ(list[51], "D017N");
    EXPECT_EQ(list[157], "D754N");
    EXPECT_EQ(list[158], "D017I");
    EXPECT_EQ(list[264], "D754I");
    E2prom image;
    image.fill(0xFF);
    EXPECT_EQ(GetTone(image, 1, "Dec"), "无");
    gbytLanguage = kEnglish;
    EXPECT_EQ(GetToneList()[0], "None");
    // Every entry survives a store and a read.
    for (const std::string& tone : list) {
        if (tone == "无")
            continue;
        ASSERT_TRUE(SetTone(image, 1, "Dec", tone));
        EXPECT_EQ(GetTone(image, 1, "Dec"), tone);
    }
}

} // namespace
