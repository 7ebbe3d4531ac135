#include "core/embedded_message.h"

#include <gtest/gtest.h>

namespace {

TEST(EmbeddedMessage, ReadsEachHalfLineUpToItsEndMark)
{
    MemoryImage image;
    image.fill(kErasedByte);
    const std::string first = "HELLO";
    std::copy(first.begin(), first.end(), image.begin() + 0x300);
    image[0x310] = 'X'; // after an early end mark, in the second half
    const std::string second(32, 'B');
    std::copy(second.begin(), second.end(), image.begin() + 0x320);
    const EmbeddedMessage message = ReadEmbeddedMessage(image);
    EXPECT_EQ(MessageLineText(message, 0), "HELLOX");
    EXPECT_EQ(MessageLineText(message, 1), second);
}

TEST(EmbeddedMessage, WritesALineWithEndMarksAndLeavesTheOther)
{
    MemoryImage image;
    image.fill(0x41);
    EmbeddedMessage message = ReadEmbeddedMessage(image);
    SetMessageLineText(message, 0, "\xE9t\xE9");
    SetMessageLineText(message, 1, std::string(40, 'Z')); // only 32 fit
    WriteEmbeddedMessage(image, message);
    EXPECT_EQ(image[0x300], 0xE9);
    EXPECT_EQ(image[0x302], 0xE9);
    for (std::size_t address = 0x303; address < 0x320; ++address)
        ASSERT_EQ(image[address], 0xFF) << address;
    EXPECT_EQ(MessageLineText(message, 1), std::string(32, 'Z'));
    EXPECT_EQ(image[0x340], 0x41);
    EXPECT_EQ(image[0x2FF], 0x41);
}

TEST(EmbeddedMessage, ConvertsBetweenLatin1AndUtf8)
{
    EXPECT_EQ(Utf8FromLatin1("Caf\xE9 \xFF"), "Café ÿ");
    const Result<std::string> latin1 = Latin1FromUtf8("Café ÿ");
    ASSERT_TRUE(latin1);
    EXPECT_EQ(latin1.Value(), "Caf\xE9 \xFF");
    for (const char* outside : { "€", "中文", "\xC3", "\xC3(" }) {
        const Result<std::string> refused = Latin1FromUtf8(outside);
        ASSERT_FALSE(refused) << outside;
        EXPECT_EQ(refused.Failure().code, ErrorCode::kNotLatin1);
    }
}

} // namespace
