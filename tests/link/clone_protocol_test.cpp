// The clone protocol driven by hand: a scripted radio answers each request,
// and the timers fire when the test says so.
#include "clone_driver.h"

namespace {

using Driver = CloneDriver<CloneProtocol>;

// The addresses of blocks 1-49, written out rather than computed.
std::vector<std::size_t> ExpectedAddresses()
{
    std::vector<std::size_t> addresses;
    for (std::size_t a = 0x000; a <= 0x170; a += 0x10)
        addresses.push_back(a);
    for (std::size_t a = 0x1B0; a <= 0x330; a += 0x10)
        addresses.push_back(a);
    return addresses;
}

CloneBytes ReadAnswer(const MemoryImage& radio, std::size_t address, std::uint8_t first = 0x57)
{
    CloneBytes answer { first, static_cast<std::uint8_t>(address >> 8),
        static_cast<std::uint8_t>(address), 0x10 };
    answer.insert(answer.end(), radio.begin() + address, radio.begin() + address + 16);
    return answer;
}

const CloneBytes kIdentity { 1, 2, 3, 4, 5 };

// Runs the handshake and the enquiry; the first block request is due next.
void Greet(Driver& d)
{
    d.FireStep();
    ASSERT_EQ(d.LastSent(), kHandshake);
    d.Receive({ 0x06 });
    d.FireStep(); // the handshake answer is read a little after it is noticed
    d.FireStep();
    ASSERT_EQ(d.LastSent(), CloneBytes { 0x02 });
    d.Receive(kIdentity);
}

// Answers blocks first..last of a read from `radio`.
void AnswerReads(Driver& d, const MemoryImage& radio, int first, int last)
{
    const std::vector<std::size_t> addresses = ExpectedAddresses();
    for (int block = first; block <= last; ++block) {
        d.FireStep();
        const std::size_t address = addresses[static_cast<std::size_t>(block - 1)];
        ASSERT_EQ(d.LastSent(),
            (CloneBytes { 0x52, static_cast<std::uint8_t>(address >> 8),
                static_cast<std::uint8_t>(address), 0x10 }))
            << "block " << block;
        d.Receive(ReadAnswer(radio, address));
    }
}

TEST(CloneProtocol, ReadSendsTheExactExchangeAndFillsOnlyTheTransferredRanges)
{
    const MemoryImage radio = Pattern(3);
    const MemoryImage document = Pattern(200);
    Driver d;
    d.Start(CloneDirection::kRead, document);
    Greet(d);
    AnswerReads(d, radio, 1, kBlockCount);
    d.FireStep();
    EXPECT_EQ(d.LastSent(), CloneBytes { 0x45 });
    EXPECT_EQ(d.completed, 0) << "the end byte needs time to leave the port";
    d.FireStep();
    EXPECT_EQ(d.completed, 1);
    EXPECT_FALSE(d.failed);
    EXPECT_FALSE(d.failureTimer);
    EXPECT_FALSE(d.stepTimer);

    // Handshake, enquiry, 49 requests, end byte: nothing else.
    EXPECT_EQ(d.sent.size(), 52u);
    std::vector<int> delays { 30, 20, 10, 1 };
    delays.insert(delays.end(), 48, 5);
    delays.insert(delays.end(), { 10, 50 });
    EXPECT_EQ(d.stepDelays, delays);
    std::vector<int> progress(50);
    for (int i = 0; i <= 49; ++i)
        progress[static_cast<std::size_t>(i)] = i;
    EXPECT_EQ(d.progress, progress);

    MemoryImage result = document;
    CopyClonedRanges(kZq614.clone, d.protocol.Image(), result);
    for (std::size_t a = 0; a < result.size(); ++a) {
        const bool transferred = a < 0x180 || (a >= 0x1B0 && a < 0x340);
        ASSERT_EQ(result[a], transferred ? radio[a] : document[a]) << "address " << a;
    }
}

TEST(CloneProtocol, WriteSendsTheFixedFirstBlockThenTheImage)
{
    const MemoryImage image = Pattern(9);
    Driver d;
    d.Start(CloneDirection::kWrite, image);
    Greet(d);
    const std::vector<std::size_t> addresses = ExpectedAddresses();
    for (int block = 1; block <= kBlockCount; ++block) {
        d.FireStep();
        const std::size_t address = addresses[static_cast<std::size_t>(block - 1)];
        CloneBytes frame { 0x57, static_cast<std::uint8_t>(address >> 8),
            static_cast<std::uint8_t>(address), 0x10 };
        if (block == 1)
            frame.insert(frame.end(),
                { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0xFF,
                    0xFF, 0x03, 0xFF });
        else
            frame.insert(frame.end(), image.begin() + address, image.begin() + address + 16);
        ASSERT_EQ(d.LastSent(), frame) << "block " << block;
        d.Receive({ 0x06 });
    }
    d.FireStep();
    EXPECT_EQ(d.LastSent(), CloneBytes { 0x45 });
    d.FireStep();
    EXPECT_EQ(d.completed, 1);
    EXPECT_EQ(d.progress.back(), 49);
}

TEST(CloneProtocol, AnswersSplitIntoSingleBytesOrRunTogetherAreTakenWhole)
{
    const MemoryImage radio = Pattern(1);
    Driver d;
    d.Start(CloneDirection::kRead, radio);
    d.FireStep();
    // Noise before the handshake answer, all in one piece.
    d.Receive({ 0x00, 0x06 });
    d.FireStep(); // read the handshake answer
    d.FireStep();
    EXPECT_EQ(d.LastSent(), CloneBytes { 0x02 });
    for (std::uint8_t byte : kIdentity)
        d.Receive({ byte });
    EXPECT_EQ(d.stepTimer, 1) << "the first block follows at once";
    for (int block = 1; block <= kBlockCount; ++block) {
        d.FireStep();
        for (std::uint8_t byte : ReadAnswer(radio, CloneBlockAddress(kZq614.clone, block))) {
            ASSERT_EQ(d.progress.back(), block - 1);
            d.Receive({ byte });
        }
    }
    d.FireStep();
    d.FireStep();
    EXPECT_EQ(d.completed, 1);
    EXPECT_EQ(d.protocol.Image(), radio);
}

// A reply sent twice, or a byte too many, answers no later request: the
// input is discarded before every request, so nothing is judged one block
// off.
TEST(CloneProtocol, BytesLeftBeforeARequestAreDiscarded)
{
    const MemoryImage radio = Pattern(6);
    Driver d;
    d.Start(CloneDirection::kRead, Pattern(0));
    Greet(d);
    AnswerReads(d, radio, 1, 3);
    // Block 3's answer again, in part with the answer itself and in part
    // before the next request goes out.
    d.Receive(ReadAnswer(radio, CloneBlockAddress(kZq614.clone, 3)));
    d.Receive({ 0x06 });
    AnswerReads(d, radio, 4, kBlockCount);
    d.FireStep();
    d.FireStep();
    EXPECT_EQ(d.completed, 1);
    MemoryImage expected = Pattern(0);
    CopyClonedRanges(kZq614.clone, radio, expected);
    EXPECT_EQ(d.protocol.Image(), expected);
    // Handshake, enquiry and the 49 block requests each go out after a
    // discard; the end byte awaits no answer.
    std::vector<std::size_t> discards(51);
    for (std::size_t i = 0; i < discards.size(); ++i)
        discards[i] = i;
    EXPECT_EQ(d.discards, discards);

    // An answer that comes before its request is no answer to it.
    Driver early;
    early.Start(CloneDirection::kWrite, radio);
    early.FireStep();
    early.Receive({ 0x06 });
    early.FireStep();
    early.Receive(kIdentity);
    early.FireStep();
    EXPECT_EQ(early.LastSent(), CloneBytes { 0x02 });
    early.FireFailure();
    ASSERT_TRUE(early.failed);
    EXPECT_EQ(Reason(*early.failed->failure), "no answer to the enquiry");
}

struct FailureCase {
    const char* name;
    CloneDirection direction;
    int failingBlock; // 0: the radio fails during the handshake or enquiry
    CloneBytes handshakeAnswer;
    CloneBytes enquiryAnswer;
    std::optional<CloneBytes> blockAnswer; // the failing block's answer; none: silence
    int failureDelay; // how the failure timer was armed
    CloneFailure failure;
    const char* reason;
};

void PrintTo(const FailureCase& c, std::ostream* out) { *out << c.name; }

class CloneProtocolFailure : public testing::TestWithParam<FailureCase> { };

TEST_P(CloneProtocolFailure, EndsInOneFailureWithItsReason)
{
    const FailureCase& c = GetParam();
    const MemoryImage radio = Pattern(5);
    Driver d;
    d.Start(c.direction, radio);
    d.FireStep();
    d.Receive(c.handshakeAnswer);
    if (d.stepTimer == kHandshakeReadDelayMs)
        d.FireStep();
    if (c.failingBlock > 0 || !c.enquiryAnswer.empty()) {
        d.FireStep();
        d.Receive(c.enquiryAnswer);
    }
    for (int block = 1; block < c.failingBlock; ++block) {
        d.FireStep();
        d.Receive(c.direction == CloneDirection::kRead
                ? ReadAnswer(radio, CloneBlockAddress(kZq614.clone, block))
                : CloneBytes { 0x06 });
    }
    if (c.failingBlock > 0) {
        d.FireStep();
        if (c.blockAnswer)
            d.Receive(*c.blockAnswer);
    }
    ASSERT_FALSE(d.failed) << "no failure before the failure timer";
    EXPECT_FALSE(d.stepTimer) << "no further request";
    ASSERT_EQ(d.failureTimer, c.failureDelay);
    d.FireFailure();
    ASSERT_TRUE(d.failed);
    EXPECT_EQ(d.failed->failure->kind, c.failure);
    EXPECT_EQ(Reason(*d.failed->failure), c.reason);
    EXPECT_FALSE(d.stepTimer);
    EXPECT_FALSE(d.failureTimer);
    EXPECT_LE(d.progress.back(), kBlockCount);
    EXPECT_FALSE(d.protocol.IsActive());

    // A late answer changes nothing.
    const std::size_t sentBefore = d.sent.size();
    d.Receive(ReadAnswer(radio, 0));
    d.Receive({ 0x06 });
    EXPECT_EQ(d.sent.size(), sentBefore);
    EXPECT_FALSE(d.stepTimer);
}

const CloneBytes kAck { 0x06 };

INSTANTIATE_TEST_SUITE_P(EveryFault, CloneProtocolFailure,
    testing::Values(FailureCase { "NoHandshakeAnswer", CloneDirection::kRead, 0, {}, {}, {}, 800,
                        CloneFailure::kHandshake, "no answer to the handshake" },
        FailureCase { "WrongHandshakeAnswer", CloneDirection::kRead, 0, { 0x15 }, {}, {}, 800,
            CloneFailure::kHandshake, "wrong answer to the handshake (0x15 instead of 0x06)" },
        FailureCase { "FourByteEnquiryAnswer", CloneDirection::kRead, 0, kAck, { 1, 2, 3, 4 }, {},
            800, CloneFailure::kEnquiry, "short answer to the enquiry (4 of 5 bytes)" },
        FailureCase { "NoBlockAnswer", CloneDirection::kRead, 30, kAck, kIdentity, std::nullopt,
            800, CloneFailure::kBlockTimeout, "no answer to block 0x0200" },
        FailureCase { "ShortBlockAnswer", CloneDirection::kRead, 2, kAck, kIdentity,
            CloneBytes { 0x57, 0x00, 0x10 }, 800, CloneFailure::kBlockTimeout,
            "short answer to block 0x0010 (3 of 20 bytes)" },
        FailureCase { "ReadAnswerStartingWith52", CloneDirection::kRead, 25, kAck, kIdentity,
            CloneBytes(20, 0x52), 3, CloneFailure::kBlockRejected,
            "block 0x01B0 rejected (answer starts with 0x52 instead of 0x57)" },
        FailureCase { "WriteAnswer15", CloneDirection::kWrite, 49, kAck, kIdentity,
            CloneBytes { 0x15 }, 3, CloneFailure::kBlockRejected,
            "block 0x0330 rejected (answer 0x15 instead of 0x06)" }),
    [](const testing::TestParamInfo<FailureCase>& test) { return test.param.name; });

TEST(CloneProtocol, RejectedReadAnswerAdvancesProgressAndKeepsItsDataInTheWorkingCopyOnly)
{
    const MemoryImage radio = Pattern(11);
    const MemoryImage document = Pattern(99);
    Driver d;
    d.Start(CloneDirection::kRead, document);
    Greet(d);
    AnswerReads(d, radio, 1, 1);
    d.FireStep();
    CloneBytes bad = ReadAnswer(radio, 0x10, 0x52);
    d.Receive(bad);
    EXPECT_EQ(d.progress.back(), 2);
    EXPECT_TRUE(std::equal(bad.begin() + 4, bad.end(), d.protocol.Image().begin() + 0x10));
    // Further answers after the rejection are not taken.
    d.Receive(ReadAnswer(radio, 0x20));
    EXPECT_EQ(d.progress.back(), 2);
    d.FireFailure();
    EXPECT_EQ(d.failed->failure->kind, CloneFailure::kBlockRejected);
}

TEST(CloneProtocol, RetryAfterAFailureAtBlock30RestartsFromTheHandshakeAndCompletes)
{
    const MemoryImage radio = Pattern(21);
    Driver d;
    d.Start(CloneDirection::kRead, radio);
    Greet(d);
    AnswerReads(d, radio, 1, 29);
    d.FireStep();
    d.FireFailure();
    ASSERT_TRUE(d.failed);

    d.failed.reset();
    d.sent.clear();
    d.Start(CloneDirection::kRead, radio);
    EXPECT_EQ(d.progress.back(), 0);
    EXPECT_EQ(d.stepTimer, 30);
    Greet(d);
    AnswerReads(d, radio, 1, kBlockCount);
    EXPECT_EQ(d.sent[2], (CloneBytes { 0x52, 0x00, 0x00, 0x10 }));
    d.FireStep();
    d.FireStep();
    EXPECT_EQ(d.completed, 1);
    EXPECT_FALSE(d.failed);
}

TEST(CloneProtocol, CancelSendsTheEndByteOnceAndSilencesEverything)
{
    Driver d;
    d.Apply(d.protocol.Cancel());
    EXPECT_TRUE(d.sent.empty()) << "nothing to end before the start";

    d.Start(CloneDirection::kRead, Pattern(0));
    d.FireStep();
    d.FireFailure();
    ASSERT_TRUE(d.failed);
    d.Apply(d.protocol.Cancel());
    EXPECT_EQ(d.LastSent(), CloneBytes { 0x45 });
    const std::size_t sent = d.sent.size();
    d.Apply(d.protocol.Cancel());
    d.Receive({ 0x06 });
    d.Apply(d.protocol.OnStepTimer());
    d.Apply(d.protocol.OnFailureTimer());
    EXPECT_EQ(d.sent.size(), sent) << "no request follows the end byte";
    EXPECT_EQ(d.completed, 0);
}

TEST(CloneProtocol, BytesAfterCompletionChangeNothing)
{
    const MemoryImage radio = Pattern(4);
    Driver d;
    d.Start(CloneDirection::kRead, Pattern(8));
    Greet(d);
    AnswerReads(d, radio, 1, kBlockCount);
    d.Receive(ReadAnswer(Pattern(77), 0)); // before the end byte
    d.FireStep();
    d.Receive(ReadAnswer(Pattern(77), 0)); // while the end byte leaves
    d.FireStep();
    d.Receive(ReadAnswer(Pattern(77), 0));
    EXPECT_EQ(d.completed, 1);
    EXPECT_FALSE(d.failed);
    MemoryImage expected = Pattern(8);
    CopyClonedRanges(kZq614.clone, radio, expected);
    EXPECT_EQ(d.protocol.Image(), expected);
    EXPECT_EQ(d.protocol.CurrentPhase(), CloneProtocol::Phase::kCompleted);
}

TEST(CloneProtocol, PortErrorFailsAtOnceOnlyWhileActive)
{
    Driver d;
    d.Apply(d.protocol.OnPortError({ ErrorCode::kClonePortStopped, {} }));
    EXPECT_FALSE(d.failed);
    d.Start(CloneDirection::kWrite, Pattern(0));
    d.FireStep();
    d.Apply(d.protocol.OnPortError({ ErrorCode::kClonePortStopped, {} }));
    ASSERT_TRUE(d.failed);
    EXPECT_EQ(d.failed->failure->kind, CloneFailure::kPort);
    EXPECT_FALSE(d.failureTimer);
}

} // namespace
