#include "core/error.h"
#include "core/texts.h"

#include <gtest/gtest.h>

namespace {

TEST(Texts, LooksUpInTheGivenLanguage)
{
    EXPECT_EQ(Text(1322, Language::kChinese), "所有数据将被清空。");
    EXPECT_EQ(Text(1322, Language::kEnglish), "All data will be cleared.");
    EXPECT_EQ(Text(1213, Language::kEnglish), "Priority + Talk Back "); // the blank belongs to it
    EXPECT_EQ(Text(1100, Language::kEnglish), "Channel Information"); // the first entry
    EXPECT_EQ(Text(999, Language::kEnglish), "");
    EXPECT_EQ(Text(1102, Language::kChinese), "");
}

// Arguments go where each language puts them, once, and are not read again.
TEST(Texts, FormatsArgumentsIntoTheirPlaces)
{
    EXPECT_EQ(FormatText(1525, Language::kEnglish, { "17", "16" }),
        "Location 17 is outside 1-16 (the radio has 16 channels)");
    EXPECT_EQ(FormatText(1525, Language::kEnglish, { "%2", "16" }),
        "Location %2 is outside 1-16 (the radio has 16 channels)");
    EXPECT_EQ(FormatText(1525, Language::kEnglish, { "17" }),
        "Location 17 is outside 1-%2 (the radio has %2 channels)");
    EXPECT_EQ(
        FormatText(1543, Language::kChinese, { "DV" }), "本机不支持 Mode DV（只支持 FM 或 NFM）");
    EXPECT_EQ(FormatText(999, Language::kEnglish, { "x" }), "");
}

TEST(Texts, WordErrorsInBothLanguages)
{
    const Error error { ErrorCode::kNoSuchChannel, { "17", "16" } };
    EXPECT_EQ(ErrorText(error, Language::kEnglish),
        "Channel 17 does not exist: the radio has channels 1-16.");
    EXPECT_EQ(ErrorText(error, Language::kChinese), "信道 17 不存在：本机的信道为 1-16。");
    for (ErrorCode code : { ErrorCode::kNoSuchItem, ErrorCode::kOutOfRange, ErrorCode::kNotLatin1,
             ErrorCode::kFileUnreadable, ErrorCode::kNotDataFile, ErrorCode::kCannotCreate,
             ErrorCode::kCannotWrite, ErrorCode::kCannotReplace, ErrorCode::kCannotOpen,
             ErrorCode::kNotRegularFile })
        for (Language language : { Language::kEnglish, Language::kChinese })
            EXPECT_FALSE(ErrorText({ code, { "1", "2", "3" } }, language).empty());
    // A file that is not a data file is told as the window has always told it.
    EXPECT_EQ(ErrorText({ ErrorCode::kNotDataFile, { "a.dat" } }, Language::kChinese),
        "文件类型不正确。");
    EXPECT_EQ(ErrorText({ ErrorCode::kCannotWrite, { "a.dat", "No space left on device" } },
                  Language::kEnglish),
        "cannot write a.dat: No space left on device");
    for (int code = static_cast<int>(ErrorCode::kCloneHandshakeUnanswered);
         code <= static_cast<int>(ErrorCode::kCloneReadDiffers); ++code)
        for (Language language : { Language::kEnglish, Language::kChinese })
            EXPECT_FALSE(
                ErrorText({ static_cast<ErrorCode>(code), { "1", "2", "3" } }, language).empty())
                << code;
}

TEST(Texts, ResultWithoutValueIsDoneOrFailed)
{
    const Result<void> done;
    EXPECT_TRUE(done);
    const Result<void> failed = Error { ErrorCode::kNotDataFile, { "a.dat" } };
    ASSERT_FALSE(failed);
    EXPECT_EQ(failed.Failure(), (Error { ErrorCode::kNotDataFile, { "a.dat" } }));
}

} // namespace
