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
