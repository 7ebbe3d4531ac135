/*
 * Checks a byte compressor built from passes. BuildPassOutput removes one value B from a buffer
 * and writes a length L, B, its copy count C, control bytes that place the copies, then the other
 * bytes in order. EncodePass keeps that output only when it pays; EncodeData repeats passes and
 * appends the pass count, and DecodeData undoes them. The tests pin the exact layout, when a pass
 * is applied, failures that leave the buffer unchanged, the kMaxDecodedSize bound, and random
 * round trips.
 */
#include "files/compressor.h"

#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <string>

namespace {

Bytes Repeat(std::uint8_t value, std::size_t count) { return Bytes(count, value); }

// `count` distinct values counting up from `first`.
Bytes Distinct(std::uint8_t first, std::size_t count)
{
    Bytes bytes;
    for (std::size_t i = 0; i < count; ++i)
        bytes.push_back(static_cast<std::uint8_t>(first + i));
    return bytes;
}

Bytes Join(std::initializer_list<Bytes> parts)
{
    Bytes joined;
    for (const Bytes& part : parts)
        joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// The low 24 bits, most significant byte first: 12 gives 00 00 0C.
Bytes Bytes24(std::size_t value)
{
    return { static_cast<std::uint8_t>(value >> 16), static_cast<std::uint8_t>(value >> 8),
        static_cast<std::uint8_t>(value) };
}

// The pass output laid out from its parts: L, B, C, the control bytes, then
// every input byte that is not B.
Bytes ExpectedPassOutput(const Bytes& input, std::uint8_t eliminated, const Bytes& controlBytes)
{
    Bytes literals;
    std::size_t copies = 0;
    for (std::uint8_t value : input) {
        if (value == eliminated)
            ++copies;
        else
            literals.push_back(value);
    }
    // L is 4 plus the control byte count, covering B, C's three bytes and the control bytes. In
    // the worked example that gives L 7 with C 12.
    return Join({ Bytes24(4 + controlBytes.size()), { eliminated }, Bytes24(copies), controlBytes,
        literals });
}

// `copies` groups of one `eliminated` byte and six other bytes: every copy
// needs a control byte of its own, so the pass makes the data 7 bytes longer.
Bytes SpreadCopies(std::uint8_t eliminated, std::size_t copies)
{
    Bytes bytes;
    // other cycles through 1 to 255, skipping 0. With eliminated 0, no other byte equals B, and
    // 1100 copies outnumber any one of the 6600 others spread over 255 values.
    std::uint8_t other = 0;
    for (std::size_t i = 0; i < copies; ++i) {
        bytes.push_back(eliminated);
        for (int k = 0; k < 6; ++k) {
            other = other == 0xFF ? 1 : static_cast<std::uint8_t>(other + 1);
            bytes.push_back(other);
        }
    }
    return bytes;
}

// 22 bytes: twelve 0x00 copies and ten other values.
const Bytes kWorkedInput = { 0x10, 0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x00, 0x00, 0x00,
    0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x00, 0x19, 0x00, 0x00 };
// 7 header bytes (L 7, B 0x00, C 12), three control bytes, ten literals and pass count 1: 21
// bytes, one fewer than the input.
const Bytes kWorkedStored = { 0x00, 0x00, 0x07, 0x00, 0x00, 0x00, 0x0C, 0x82, 0x7F, 0x6C, 0x10,
    0x11, 0x12, 0x13, 0x14, 0x15, 0x16, 0x17, 0x18, 0x19, 0x01 };

TEST(Compressor, WorkedExampleEncodesAndDecodes)
{
    Bytes buffer = kWorkedInput;
    EncodeData(buffer);
    EXPECT_EQ(buffer, kWorkedStored);

    Bytes stored = kWorkedStored;
    ASSERT_TRUE(DecodeData(stored));
    EXPECT_EQ(stored, kWorkedInput);
}

struct PassCase {
    std::string name;
    Bytes input;
    std::uint8_t eliminated;
    Bytes controlBytes;
};

TEST(Compressor, PassOutputDescribesEveryCopy)
{
    // Every byte is a copy, so there are no literals and 588 control bytes.
    const Bytes allErased(4112, 0xFF);
    Bytes fullMasks = Repeat(0x7F, 587);
    fullMasks.push_back(0x70);
    const PassCase cases[] = {
        { "one byte", { 0x5A }, 0x5A, { 0x40 } },
        { "tie goes to the higher value", { 0x01, 0x02, 0x02, 0x01 }, 0x02, { 0x30 } },
        { "worked example", kWorkedInput, 0x00, { 0x82, 0x7F, 0x6C } },
        { "7 literals then B", Join({ Distinct(0, 7), { 0xFF } }), 0xFF, { 0x80 } },
        { "133 literals then B", Join({ Distinct(0, 133), { 0xFF } }), 0xFF, { 0xFE } },
        { "134 literals then B", Join({ Distinct(0, 134), { 0xFF } }), 0xFF, { 0xFF, 0x40 } },
        { "140 literals then two B", Join({ Distinct(0, 140), { 0xFF, 0xFF } }), 0xFF,
            { 0xFF, 0x01, 0x40 } },
        { "268 literals then three B",
            Join({ Distinct(0, 200), Distinct(0, 68), { 0xFF, 0xFF, 0xFF } }), 0xFF,
            { 0xFF, 0xFF, 0x70 } },
        { "last copy in position 6", { 0xAA, 0xAA, 0x01, 0x02, 0x03, 0x04, 0xAA }, 0xAA, { 0x61 } },
        { "run after a mask", Join({ { 0xAA }, Distinct(0, 6), Distinct(10, 9), { 0xAA } }), 0xAA,
            { 0x40, 0x82 } },
        { "tail after the last copy", { 0xAA, 0xAA, 0x01, 0x02, 0x03 }, 0xAA, { 0x60 } },
        { "one repeated value", allErased, 0xFF, fullMasks },
    };
    // The 133 and 134 literal cases mark where the literals before a copy stop fitting one control
    // byte. The tie case takes the higher value as B.
    for (const PassCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            BuildPassOutput(c.input), ExpectedPassOutput(c.input, c.eliminated, c.controlBytes));
    }
    // 595 is 3 + 1 + 3 header bytes plus 588 control bytes, for 4112 input bytes.
    EXPECT_EQ(BuildPassOutput(allErased).size(), 595u);
}

TEST(Compressor, PassDeclinesWhenItCostsTwoBytesUnlessTheByteIsFrequent)
{
    const struct {
        std::string name;
        Bytes input;
        bool applied;
    } cases[] = {
        { "one byte, 7 longer", { 0x5A }, false },
        { "6 copies, 2 longer", Repeat(0xAA, 6), false },
        { "7 copies, 1 longer", Repeat(0xAA, 7), true },
        { "1099 spread copies, 7 longer", SpreadCopies(0x00, 1099), false },
        { "1100 spread copies, 7 longer", SpreadCopies(0x00, 1100), true },
        { "empty", {}, false },
    };
    // Six copies give 7 header bytes and one control byte, 8 against 6, so the pass is declined.
    // Seven copies give 8 against 7, so it is applied. The spread cases apply a pass 7 bytes
    // longer only at 1100 copies.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes buffer = c.input;
        EXPECT_EQ(EncodePass(buffer), c.applied);
        EXPECT_EQ(buffer, c.applied ? BuildPassOutput(c.input) : c.input);
    }
}

TEST(Compressor, BufferWithNoPayingPassIsStoredWithCountZero)
{
    // One byte would grow by 7, so no pass runs and only the pass count 0 is appended.
    Bytes buffer = { 0x5A };
    EncodeData(buffer);
    EXPECT_EQ(buffer, (Bytes { 0x5A, 0x00 }));
    ASSERT_TRUE(DecodeData(buffer));
    EXPECT_EQ(buffer, (Bytes { 0x5A }));
}

TEST(Compressor, DecodingAMaskStopsAtTheLastCopy)
{
    // C = 1 with a full mask: the six lower bits say nothing, and both
    // literals follow the copy.
    Bytes stored = { 0x00, 0x00, 0x05, 0xAA, 0x00, 0x00, 0x01, 0x7F, 0x01, 0x02, 0x01 };
    ASSERT_TRUE(DecodeData(stored));
    EXPECT_EQ(stored, (Bytes { 0xAA, 0x01, 0x02 }));
}

TEST(Compressor, MalformedStreamsFailAndLeaveTheBufferUnchanged)
{
    // This claims two passes where one was applied, so the second decode meets data that is not a
    // pass.
    Bytes twoPassCount = kWorkedStored;
    twoPassCount.back() = 0x02;
    const struct {
        std::string name;
        Bytes stored;
    } cases[] = {
        { "empty", {} },
        { "one pass of nothing", { 0x01 } },
        { "header cut short", { 0x00, 0x00, 0x05, 0xAA, 0x00, 0x00, 0x01 } },
        { "no control byte (L 4)", { 0x00, 0x00, 0x04, 0xAA, 0x00, 0x00, 0x01, 0x40, 0x01 } },
        { "control block beyond the end",
            { 0x00, 0x00, 0x06, 0xAA, 0x00, 0x00, 0x01, 0x40, 0x01 } },
        { "control cursor past the end", { 0x00, 0x00, 0x05, 0xAA, 0x00, 0x00, 0x08, 0x7F, 0x01 } },
        { "run literals past the end",
            { 0x00, 0x00, 0x05, 0xAA, 0x00, 0x00, 0x01, 0x80, 0x01, 0x02, 0x03, 0x01 } },
        { "mask literal past the end", { 0x00, 0x00, 0x05, 0xAA, 0x00, 0x00, 0x01, 0x20, 0x01 } },
        { "announced size over the bound",
            { 0x00, 0x00, 0x05, 0xAA, 0x10, 0x00, 0x01, 0x7F, 0x01 } },
        { "more passes than were applied", twoPassCount },
    };
    // Each damaged stream must fail and leave the stored bytes exactly as given.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes buffer = c.stored;
        EXPECT_FALSE(DecodeData(buffer));
        EXPECT_EQ(buffer, c.stored);
    }
}

TEST(Compressor, DecodedSizeIsBoundedAtOneMebibyte)
{
    // The zeros leave a pass with no literals, which DecodePass reads without a pass count byte.
    // One extra literal takes the decoded size one byte over the bound.
    Bytes largest = BuildPassOutput(Bytes(kMaxDecodedSize, 0x00));
    Bytes tooLarge = largest;
    tooLarge.push_back(0x01); // one literal more
    EXPECT_TRUE(DecodePass(largest));
    EXPECT_EQ(largest, Bytes(kMaxDecodedSize, 0x00));
    EXPECT_FALSE(DecodePass(tooLarge));
}

TEST(Compressor, BufferOverTheBoundIsStoredAsItIsAndStillDecodes)
{
    // One byte over the bound, no pass is applied, so the stored form is the input plus pass count
    // 0.
    const Bytes input(kMaxDecodedSize + 1, 0x00);
    Bytes buffer = input;
    EncodeData(buffer);
    ASSERT_EQ(buffer.size(), input.size() + 1);
    EXPECT_EQ(buffer.back(), 0x00);
    ASSERT_TRUE(DecodeData(buffer));
    EXPECT_EQ(buffer, input);
}

TEST(Compressor, EncodingStopsAfter255Passes)
{
    // Every value 1100 times: each pass is forced, and more than 255 would be.
    Bytes input;
    for (int copy = 0; copy < 1100; ++copy) {
        for (int value = 0; value < 256; ++value)
            input.push_back(static_cast<std::uint8_t>(value));
    }
    Bytes buffer = input;
    EncodeData(buffer);
    // 255 passes remove 255 values, and the last byte holds the pass count.
    EXPECT_EQ(buffer.back(), 255);
    ASSERT_TRUE(DecodeData(buffer));
    EXPECT_EQ(buffer, input);
}

// Random buffers of varied sizes and byte distributions, fixed seed.
TEST(Compressor, DecodeUndoesEncode)
{
    // The fixed seed gives every run the same buffers, so a failure reproduces.
    std::mt19937 random(614);
    const auto below = [&random](std::uint32_t bound) { return random() % bound; };
    const struct {
        std::string name;
        std::function<std::uint8_t()> next;
    } distributions[] = {
        { "uniform", [&] { return static_cast<std::uint8_t>(below(256)); } },
        { "few symbols", [&] { return static_cast<std::uint8_t>(0x30 + below(3)); } },
        { "mostly 0xFF",
            [&] { return below(10) == 0 ? static_cast<std::uint8_t>(below(256)) : 0xFF; } },
    };
    for (const auto& distribution : distributions) {
        for (int round = 0; round < 60; ++round) {
            Bytes input(1 + below(10000));
            for (std::uint8_t& value : input)
                value = distribution.next();
            Bytes buffer = input;
            EncodeData(buffer);
            ASSERT_TRUE(DecodeData(buffer))
                << distribution.name << ", " << input.size() << " bytes";
            ASSERT_EQ(buffer, input) << distribution.name << ", " << input.size() << " bytes";
        }
    }
    for (int round = 0; round < 60; ++round) {
        // Long runs of random values and lengths.
        Bytes input;
        const std::size_t size = 1 + below(10000);
        // Whole runs are appended, so input can exceed size by up to 299 bytes.
        while (input.size() < size)
            input.insert(input.end(), 1 + below(300), static_cast<std::uint8_t>(below(256)));
        Bytes buffer = input;
        EncodeData(buffer);
        ASSERT_TRUE(DecodeData(buffer)) << "long runs, " << input.size() << " bytes";
        ASSERT_EQ(buffer, input) << "long runs, " << input.size() << " bytes";
    }
}

} // namespace
