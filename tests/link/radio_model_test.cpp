// The virtual radio's side of the exchange, without a terminal.
#include "sim/radio_model.h"

#include <gtest/gtest.h>

namespace {

RadioBytes Concat(std::initializer_list<RadioBytes> parts)
{
    RadioBytes all;
    for (const RadioBytes& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// The handshake bytes alone, without the 0x02 enquiry that follows them.
const RadioBytes kHandshake { 'K', 'V', 'D', 'A', '4', '6', '3' };

// Joins every reply's bytes in order, ignoring the other reply fields.
RadioBytes Answers(const std::vector<RadioModel::Reply>& replies)
{
    RadioBytes all;
    for (const RadioModel::Reply& reply : replies)
        all.insert(all.end(), reply.bytes.begin(), reply.bytes.end());
    return all;
}

TEST(RadioModel, AnswersTheSameWhetherRequestsComeByteByByteOrTogether)
{
    MemoryImage memory {};
    memory.fill(0x11);
    RadioBytes block(16, 0xA5);
    // The leading 0x00 draws no answer. A 0x57 request with its 16 data bytes stores them at
    // 0x1B0. The 0x52 request is answered with its header echoed and then the 16 bytes. 0x45 ends
    // the session.
    const RadioBytes requests = Concat({ { 0x00 }, kHandshake, { 0x02 }, { 0x57, 0x01, 0xB0, 0x10 },
        block, { 0x52, 0x01, 0xB0, 0x10 }, { 0x45 } });
    const RadioBytes expected = Concat(
        { { 0x06 }, { 'Z', 'Q', '6', '1', '4' }, { 0x06 }, { 0x57, 0x01, 0xB0, 0x10 }, block });

    RadioModel together(kZq614, memory);
    EXPECT_EQ(Answers(together.Feed(requests.data(), requests.size())), expected);
    EXPECT_EQ(together.EndedSessions(), 1);

    RadioModel split(kZq614, memory);
    RadioBytes answers;
    for (std::uint8_t byte : requests) {
        const RadioBytes more = Answers(split.Feed(&byte, 1));
        answers.insert(answers.end(), more.begin(), more.end());
    }
    EXPECT_EQ(answers, expected);
    // Only 0x1B0 to 0x1BF were written; 0x1C0 keeps the fill value 0x11.
    EXPECT_EQ(split.Memory()[0x1B0], 0xA5);
    EXPECT_EQ(split.Memory()[0x1C0], 0x11);
}

TEST(RadioModel, BlocksNeedAHandshakeAndEnquiryAndAHandshakeRestartsASession)
{
    RadioModel radio(kZq614, MemoryImage {});
    const RadioBytes early { 0x52, 0x00, 0x00, 0x10 };
    // A block request before any handshake and enquiry gets no reply.
    EXPECT_TRUE(radio.Feed(early.data(), early.size()).empty());
    const RadioBytes restart = Concat({ kHandshake, { 0x02 }, kHandshake, { 0x02 }, early });
    // Two handshake–enquiry pairs give two pairs of replies, and the block a fifth. With no 0x45,
    // no session has ended.
    EXPECT_EQ(radio.Feed(restart.data(), restart.size()).size(), 5u);
    EXPECT_EQ(radio.EndedSessions(), 0);
}

TEST(RadioModel, EachFaultActsOnce)
{
    RadioModel radio(kZq614, MemoryImage {},
        { { RadioFault::Kind::kNoHandshake, 1 }, { RadioFault::Kind::kHangUp, 1 } });
    // The no-handshake fault swallows this first handshake.
    EXPECT_TRUE(radio.Feed(kHandshake.data(), kHandshake.size()).empty());
    const RadioBytes session = Concat({ kHandshake, { 0x02 }, { 0x52, 0x00, 0x00, 0x10 } });
    const std::vector<RadioModel::Reply> replies = radio.Feed(session.data(), session.size());
    ASSERT_EQ(replies.size(), 3u);
    // The hang-up is attached to the reply for the four-byte block request. Feeding the same
    // session again shows that both faults are spent.
    EXPECT_TRUE(replies[2].hangUp);
    EXPECT_EQ(replies[2].requestSize, 4u);
    const std::vector<RadioModel::Reply> again = radio.Feed(session.data(), session.size());
    ASSERT_EQ(again.size(), 3u);
    EXPECT_FALSE(again[2].hangUp);
}

TEST(RadioModel, FaultNamesParseWithOptionalBlockNumbers)
{
    struct Case {
        const char* text;
        bool valid;
        RadioFault::Kind kind;
        int block;
    };
    // Without a number the block is 1. Numbers outside 1 to 49 or not numeric are refused, as is a
    // number on bad-handshake and an unknown name, each with error text.
    const Case cases[] = {
        { "no-handshake", true, RadioFault::Kind::kNoHandshake, 1 },
        { "short-enquiry", true, RadioFault::Kind::kShortEnquiry, 1 },
        { "bad-block:49", true, RadioFault::Kind::kBadBlock, 49 },
        { "garbage", true, RadioFault::Kind::kGarbage, 1 },
        { "hangup:7", true, RadioFault::Kind::kHangUp, 7 },
        { "dup-reply:3", true, RadioFault::Kind::kDuplicateReply, 3 },
        { "stray-ack", true, RadioFault::Kind::kStrayAck, 1 },
        { "no-block:0", false, {}, 0 },
        { "no-block:50", false, {}, 0 },
        { "no-block:x", false, {}, 0 },
        { "bad-handshake:2", false, {}, 0 },
        { "sunspots", false, {}, 0 },
    };
    for (const Case& c : cases) {
        std::string error;
        const std::optional<RadioFault> fault = ParseRadioFault(kZq614, c.text, error);
        ASSERT_EQ(fault.has_value(), c.valid) << c.text;
        if (!c.valid) {
            EXPECT_FALSE(error.empty()) << c.text;
            continue;
        }
        EXPECT_EQ(fault->kind, c.kind) << c.text;
        EXPECT_EQ(fault->block, c.block) << c.text;
    }
}

} // namespace
