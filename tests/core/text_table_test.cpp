/*
 * Checks lookups by number with GetText and FormatText, which use the global gbytLanguage unless a
 * language is passed. An unknown number gives an empty string.
 */
#include "core/app_state.h"
#include "core/text_table.h"

#include <gtest/gtest.h>

TEST(TextTable, LooksUpInTheCurrentLanguage)
{
    gbytLanguage = kChinese;
    EXPECT_EQ(GetText(1322), "所有数据将被清空。");
    gbytLanguage = kEnglish;
    EXPECT_EQ(GetText(1322), "All data will be cleared.");
    EXPECT_EQ(GetText(1213), "Priority + Talk Back ");
    EXPECT_EQ(GetText(1336, kEnglish), "Version ");
    EXPECT_EQ(GetText(1214, kEnglish), "Selected + Talk Back");
    EXPECT_EQ(GetText(1249, kChinese), "端口");
    EXPECT_EQ(GetText(999), "");
}

// Arguments go where each language puts them, once, and are not read again.
TEST(TextTable, FormatsArgumentsIntoTheirPlaces)
{
    gbytLanguage = kEnglish;
    // Placeholders are filled once: an argument that itself reads %2 is not replaced again, and a
    // missing second argument leaves %2 in the text.
    EXPECT_EQ(FormatText(1525, { "17", "16" }),
        "Location 17 is outside 1-16 (the radio has 16 channels)");
    EXPECT_EQ(FormatText(1525, { "%2", "16" }),
        "Location %2 is outside 1-16 (the radio has 16 channels)");
    EXPECT_EQ(
        FormatText(1525, { "17" }), "Location 17 is outside 1-%2 (the radio has %2 channels)");
    gbytLanguage = kChinese;
    EXPECT_EQ(FormatText(1543, { "DV" }), "本机不支持 Mode DV（只支持 FM 或 NFM）");
    EXPECT_EQ(FormatText(999, { "x" }), "");
}
