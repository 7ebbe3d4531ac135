/*
 * Checks the message area from 0x300 to 0x33F, which holds two 32-byte lines, each made of two
 * 16-byte halves. Reading stops each half at its first erased byte (kErasedByte) and joins the two
 * halves. Writing packs a line's text with 0xFF behind it and cuts it at 32 bytes. Entering the
 * text a line already shows leaves its bytes as stored. Latin-1 converts to and from UTF-8, and
 * UTF-8 that falls outside Latin-1 is refused.
 */
#include "core/embedded_message.h"

#include <gtest/gtest.h>

namespace {

TEST(EmbeddedMessage, ReadsEachHalfLineUpToItsEndMark)
{
    MemoryImage image;
    image.fill(kErasedByte);
    const std::string first = "HELLO";
    std::copy(first.begin(), first.end(), image.begin() + 0x300);
    // The first half ends at 0x305, so this byte shows that the second half at 0x310 is still read
    // on its own.
    image[0x310] = 'X'; // after an early end mark, in the second half
    const std::string second(32, 'B');
    std::copy(second.begin(), second.end(), image.begin() + 0x320);
    const EmbeddedMessage message = ReadEmbeddedMessage(image);
    // The first half gives HELLO and stops at the erased byte 0x305. The second half gives X and
    // stops at 0x311. The two are joined as HELLOX.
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
    // Bytes on both sides of the area, 0x2FF and 0x340, keep the fill value, so writing touches
    // only the 64 bytes of the two lines.
    EXPECT_EQ(image[0x340], 0x41);
    EXPECT_EQ(image[0x2FF], 0x41);
}

// Line bytes that packing would change: an entered line that still shows its
// text keeps them; an edited one is packed with 0xFF behind.
struct StoredLine {
    const char* name;
    std::string bytes; // 32
};

// Builds 32 erased bytes and lays `text` over them from offset `at`. For example, Bytes32("AB")
// followed by replace(16, 3, "CDE") puts AB in the first half and CDE at the start of the second.
std::string Bytes32(std::string text, std::size_t at = 0)
{
    std::string bytes(32, '\xFF');
    return bytes.replace(at, text.size(), text);
}

// Each entry holds bytes that a plain repack would rewrite: CR and LF, erased padding before the
// second half, 0xFF inside text, or a full 32 characters with control and high bytes.
const StoredLine kStoredLines[] = {
    { "CR and LF", Bytes32("LINE\r\nTWO\n") },
    { "padding between halves", Bytes32("AB").replace(16, 3, "CDE") },
    { "0xFF inside the first half", Bytes32("HI\xFFJUNK").replace(20, 2, "YO") },
    { "first half ended, second full", Bytes32(std::string(16, 'S'), 16) },
    { "32 characters", std::string("0123456789ABCDEF\xE9\x01\x7F\x80 ghijklmnopq") },
    { "empty", Bytes32("") },
};

TEST(EmbeddedMessage, AShownLineKeepsItsBytesAndAnEditedOneIsPacked)
{
    for (const StoredLine& stored : kStoredLines) {
        ASSERT_EQ(stored.bytes.size(), 32u) << stored.name;
        for (int line = 0; line < 2; ++line) {
            EmbeddedMessage message;
            message.bytes.fill(0x41);
            std::copy(stored.bytes.begin(), stored.bytes.end(), message.bytes.begin() + line * 32);
            const EmbeddedMessage before = message;
            // Entering exactly the text the line shows must leave all 64 bytes equal to `before`,
            // including the bytes that packing would change.
            EnterMessageLine(message, line, MessageLineText(message, line));
            EXPECT_EQ(message, before) << stored.name << ", line " << line;

            // Appending "!" makes the text differ, which forces a repack. resize pads the
            // expectation with 0xFF and cuts it at 32, so for the 32-character entry the "!" is
            // dropped and the line's own text is what gets packed.
            const std::string edited = MessageLineText(message, line) + "!";
            EnterMessageLine(message, line, edited);
            std::string packed = edited;
            packed.resize(32, '\xFF');
            EXPECT_EQ(std::string(message.bytes.begin() + line * 32,
                          message.bytes.begin() + line * 32 + 32),
                packed)
                << stored.name << ", line " << line;
            // The first byte of the other line must still hold 0x41 after both entries.
            EXPECT_EQ(message.bytes[static_cast<std::size_t>(1 - line) * 32], 0x41)
                << "the other line, " << stored.name;
        }
    }
}

TEST(EmbeddedMessage, ConvertsBetweenLatin1AndUtf8)
{
    EXPECT_EQ(Utf8FromLatin1("Caf\xE9 \xFF"), "Café ÿ");
    const Result<std::string> latin1 = Latin1FromUtf8("Café ÿ");
    ASSERT_TRUE(latin1);
    EXPECT_EQ(latin1.Value(), "Caf\xE9 \xFF");
    // The euro sign and the Chinese characters lie beyond U+00FF. A lone 0xC3 and 0xC3 followed by
    // "(" are not complete UTF-8 sequences. Each one must fail with kNotLatin1.
    for (const char* outside : { "€", "中文", "\xC3", "\xC3(" }) {
        const Result<std::string> refused = Latin1FromUtf8(outside);
        ASSERT_FALSE(refused) << outside;
        EXPECT_EQ(refused.Failure().code, ErrorCode::kNotLatin1);
    }
}

} // namespace
