#include "core/channel_texts.h"
#include "core/tone.h"

#include <gtest/gtest.h>

namespace {

TEST(ToneField, StoresAndReadsBack)
{
    const struct {
        Tone tone;
        ToneField field;
        const char* text;
    } cases[] = {
        { Tone::Ctcss(670), { 0x9E, 0x02 }, "67.0" },
        { Tone::Ctcss(2541), { 0xED, 0x09 }, "254.1" },
        { Tone::Dcs(017, false), { 0x0F, 0x28 }, "D017N" },
        { Tone::Dcs(023, false), { 0x13, 0x28 }, "D023N" },
        { Tone::Dcs(0754, false), { 0xEC, 0x29 }, "D754N" },
        { Tone::Dcs(0754, true), { 0xEC, 0xA9 }, "D754I" },
        { Tone::None(), { 0xFF, 0xFF }, "None" },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EncodeToneField(c.tone), c.field) << c.text;
        EXPECT_EQ(DecodeToneField(c.field), c.tone) << c.text;
        EXPECT_EQ(ToneText(c.tone, Language::kEnglish), c.text);
    }
}

TEST(ToneField, ReadsUnusualFields)
{
    const struct {
        ToneField field;
        const char* text;
    } cases[] = {
        { { 0x13, 0x20 }, "D023N" }, // DCS without bit 3
        { { 0x13, 0xA0 }, "D023I" }, { { 0xFF, 0x02 }, "None" }, { { 0x9E, 0xFF }, "None" },
        { { 0x00, 0x00 }, "0.0" }, // not in the list, but shown
        { { 0x00, 0x80 }, "None" }, // CTCSS above 0x7FFF tenths
        { { 0xFF, 0x7F }, "None" }, { { 0xFE, 0x7F }, "D776N" }, // 0x7F has bit 5: DCS 0x1FE
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToneText(DecodeToneField(c.field), Language::kEnglish), c.text) << c.text;
}

TEST(ToneChoices, HoldNoneTheCtcssTonesAndTheDcsCodesBothWays)
{
    const std::vector<Tone>& list = ToneList();
    ASSERT_EQ(list.size(), 265u);
    const struct {
        std::size_t index;
        const char* text;
    } entries[] = { { 0, "无" }, { 1, "67.0" }, { 50, "254.1" }, { 51, "D017N" }, { 157, "D754N" },
        { 158, "D017I" }, { 264, "D754I" } };
    for (const auto& entry : entries)
        EXPECT_EQ(ToneText(list[entry.index], Language::kChinese), entry.text);
    for (const Tone& tone : list)
        EXPECT_EQ(DecodeToneField(EncodeToneField(tone)), tone)
            << ToneText(tone, Language::kEnglish);
}

} // namespace
