// The clone session on a real serial port: a pseudo-terminal with the virtual
// radio at its other end.
#include "clone_fixtures.h"
#include "link/clone_session.h"
#include "link/serial_open.h"
#include "radio_thread.h"
#include "run_events.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSerialPort>
#include <QTimer>

#include <gtest/gtest.h>

#include <sstream>

namespace {

// Collects what one run of the session produced: whether it completed or failed, the failure text,
// the wall time taken, and every Progress count in the order it arrived.
struct Outcome {
    bool completed = false;
    bool failed = false;
    QString reason;
    qint64 elapsedMs = 0;
    std::vector<int> progress;
};

// Runs the session until it completes or fails, or for `limitMs` at most.
Outcome RunSession(
    CloneSession& session, CloneDirection direction, const MemoryImage& image, int limitMs = 5000)
{
    Outcome outcome;
    QEventLoop loop;
    // The lambdas use `context` as their receiver, so they are disconnected when it goes out of
    // scope at return. Without it they would stay connected to a session that outlives this call
    // and write into dead locals on the next run.
    QObject context;
    QObject::connect(&session, &CloneSession::Progress, &context,
        [&](int blocks) { outcome.progress.push_back(blocks); });
    QObject::connect(&session, &CloneSession::Completed, &context, [&] {
        outcome.completed = true;
        loop.quit();
    });
    QObject::connect(&session, &CloneSession::Failed, &context, [&] {
        outcome.failed = true;
        // Reads the session's recorded failure at the moment Failed arrives; the dereference
        // requires a failure to be recorded whenever Failed is emitted.
        outcome.reason = QString::fromStdString(Reason(*session.LastFailure()));
        loop.quit();
    });
    // Caps the wait at `limitMs`; if neither signal comes, the loop quits and the outcome has
    // neither `completed` nor `failed` set.
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    // Started only after every connection and the time limit are in place, so a signal raised
    // during Start itself is still caught.
    session.Start(direction, image);
    loop.exec();
    outcome.elapsedMs = clock.elapsed();
    return outcome;
}

// The byte stream a complete read must put on the line: the handshake, 0x02, then one four-byte
// request per block (0x52, the address high byte then low byte, 0x10), and the end byte 0x45 last.
CloneBytes ExpectedReadRequests()
{
    CloneBytes bytes { 'K', 'V', 'D', 'A', '4', '6', '3', 0x02 };
    for (int block = 1; block <= kBlockCount; ++block) {
        // Blocks 1 to 24 are consecutive 16-byte steps from 0. From block 25 on, the address
        // resumes at 0x1B0, skipping 0x180 to 0x1AF. Examples: block 5 gives 0x040 and block 30
        // gives 0x1B0 + 5 * 16 = 0x200.
        const std::size_t address = block <= 24 ? (block - 1) * 16u : 0x1B0 + (block - 25) * 16u;
        bytes.insert(bytes.end(),
            { 0x52, static_cast<std::uint8_t>(address >> 8), static_cast<std::uint8_t>(address),
                0x10 });
    }
    bytes.push_back(0x45);
    return bytes;
}

// True exactly for the addresses the requests above cover, [0, 0x180) and [0x1B0, 0x340). For
// example, 0x190 is false and 0x1B0 is true.
bool Transferred(std::size_t address)
{
    return address < 0x180 || (address >= 0x1B0 && address < 0x340);
}

class CloneSessionOnPty : public testing::Test {
protected:
    // Fails the test if the radio thread could not open its pseudo-terminal. Otherwise it opens
    // the fixture's port on that device with the clone line settings for kZq614.
    void Connect(RadioThread& radio)
    {
        ASSERT_TRUE(radio.Error().empty()) << radio.Error();
        const PortProblem problem = OpenSerialPort(m_port, radio.DevicePath(), CloneLine(kZq614));
        ASSERT_FALSE(problem.Failed())
            << DescribePortProblem(problem, Language::kEnglish).toStdString();
    }

    // Declared before `m_session`, so the port is constructed first and destroyed last, outliving
    // the session that is bound to it.
    QSerialPort m_port;
    CloneSession m_session { m_port, kZq614 };
};

// Radio memory is Pattern(1) and the document is Pattern(2). After a read, only the transferred
// addresses may take the radio's bytes; every other address keeps the document's.
TEST_F(CloneSessionOnPty, ReadSendsTheExactRequestsAndBringsTheRadiosBlocks)
{
    RadioThread radio(Pattern(1));
    Connect(radio);
    const Outcome outcome = RunSession(m_session, CloneDirection::kRead, Pattern(2));
    ASSERT_TRUE(outcome.completed) << outcome.reason.toStdString();
    EXPECT_EQ(radio.Radio().Received(), ExpectedReadRequests());
    EXPECT_EQ(outcome.progress.back(), kBlockCount);
    EXPECT_LE(*std::max_element(outcome.progress.begin(), outcome.progress.end()), kBlockCount);

    MemoryImage document = Pattern(2);
    CopyClonedRanges(kZq614.clone, m_session.Image(), document);
    for (std::size_t a = 0; a < document.size(); ++a)
        ASSERT_EQ(document[a], Transferred(a) ? Pattern(1)[a] : Pattern(2)[a]) << "address " << a;
}

// The radio ends with kFirstWriteBlock in addresses 0 to 15, the image at the other transferred
// addresses, and its old Pattern(1) bytes elsewhere. For example, 0x20 holds image[0x20] and 0x190
// keeps Pattern(1)[0x190].
TEST_F(CloneSessionOnPty, WriteStoresTheImageWithTheFixedFirstBlock)
{
    RadioThread radio(Pattern(1));
    Connect(radio);
    const MemoryImage image = Pattern(7);
    const Outcome outcome = RunSession(m_session, CloneDirection::kWrite, image);
    ASSERT_TRUE(outcome.completed) << outcome.reason.toStdString();
    const MemoryImage memory = radio.Radio().Memory();
    const CloneBytes& fixed = kFirstWriteBlock;
    for (std::size_t a = 0; a < memory.size(); ++a) {
        const std::uint8_t expected = a < 16 ? fixed[a] : Transferred(a) ? image[a] : Pattern(1)[a];
        ASSERT_EQ(memory[a], expected) << "address " << a;
    }
    // Exactly one end byte reached the radio, so the write closed its session once.
    EXPECT_EQ(radio.Radio().EndedSessions(), 1);
}

struct FaultCase {
    const char* name;
    const char* fault;
    CloneDirection direction;
    CloneFailure failure;
    const char* reason;
    // Lower bound on the elapsed time; 0 for faults the radio answers at once.
    qint64 atLeastMs; // the failure may not come sooner
};

// Lets GoogleTest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const FaultCase& c, std::ostream* out) { *out << c.name; }

class CloneSessionFault : public CloneSessionOnPty,
                          public testing::WithParamInterface<FaultCase> { };

// Each fault must end in the expected failure kind, with text that starts with `reason`, no sooner
// than `atLeastMs` and within 1500 ms.
TEST_P(CloneSessionFault, EndsInAClearFailureWithinASecondAndAHalf)
{
    const FaultCase& c = GetParam();
    std::string error;
    const std::optional<RadioFault> fault = ParseRadioFault(kZq614, c.fault, error);
    ASSERT_TRUE(fault) << error;
    RadioThread radio(Pattern(1), { *fault });
    Connect(radio);
    const Outcome outcome = RunSession(m_session, c.direction, Pattern(2));
    ASSERT_TRUE(outcome.failed);
    EXPECT_EQ(m_session.LastFailure()->kind, c.failure);
    EXPECT_TRUE(outcome.reason.startsWith(c.reason)) << outcome.reason.toStdString();
    EXPECT_GE(outcome.elapsedMs, c.atLeastMs);
    EXPECT_LT(outcome.elapsedMs, 1500);
    EXPECT_LE(outcome.progress.back(), kBlockCount);
}

// Block numbers map to addresses as in ExpectedReadRequests: block 2 gives 0x0010, block 3 gives
// 0x0020, block 5 gives 0x0040 and block 30 gives 0x0200, matching the expected texts. The lambda
// makes each case's `name` the test's suffix.
INSTANTIATE_TEST_SUITE_P(EveryFaultKind, CloneSessionFault,
    testing::Values(FaultCase { "NoHandshake", "no-handshake", CloneDirection::kRead,
                        CloneFailure::kHandshake, "no answer to the handshake", 830 },
        FaultCase { "BadHandshake", "bad-handshake", CloneDirection::kRead,
            CloneFailure::kHandshake, "wrong answer to the handshake (0x15", 830 },
        FaultCase { "ShortEnquiry", "short-enquiry", CloneDirection::kWrite, CloneFailure::kEnquiry,
            "short answer to the enquiry (4 of 5", 860 },
        FaultCase { "BadBlockRead", "bad-block:30", CloneDirection::kRead,
            CloneFailure::kBlockRejected, "block 0x0200 rejected", 0 },
        FaultCase { "BadBlockWrite", "bad-block:2", CloneDirection::kWrite,
            CloneFailure::kBlockRejected, "block 0x0010 rejected (answer 0x15", 0 },
        FaultCase { "NoBlock", "no-block:5", CloneDirection::kRead, CloneFailure::kBlockTimeout,
            "no answer to block 0x0040", 800 },
        FaultCase { "GarbageBeforeBlock", "garbage:3", CloneDirection::kRead,
            CloneFailure::kBlockRejected, "block 0x0020 rejected", 0 },
        FaultCase { "HangUp", "hangup:10", CloneDirection::kWrite, CloneFailure::kPort,
            "the port stopped working during the transfer", 0 }),
    [](const testing::TestParamInfo<FaultCase>& test) { return test.param.name; });

// Bytes left on the line after a reply answer no later request: each reply
// is read from a clean buffer, so nothing shifts by one block.
TEST_F(CloneSessionOnPty, ExtraBytesAfterAReplyAreNotTakenForTheNextOne)
{
    struct Case {
        const char* faults;
        CloneDirection direction;
        const char* failure; // empty: the read completes with the radio's data
    } const cases[] = {
        { "dup-reply:3", CloneDirection::kRead, "" },
        { "stray-ack:10", CloneDirection::kRead, "" },
        { "stray-ack:3 bad-block:5", CloneDirection::kWrite,
            "block 0x0040 rejected (answer 0x15 instead of 0x06)" },
    };
    // Each case gets a fresh radio with its own faults but reuses the fixture's port and session.
    for (const Case& c : cases) {
        std::vector<RadioFault> faults;
        std::istringstream names(c.faults);
        for (std::string name; names >> name;) {
            std::string error;
            faults.push_back(*ParseRadioFault(kZq614, name, error));
        }
        RadioThread radio(Pattern(1), faults);
        // The port may still be open from the previous case, so it is closed before Connect opens
        // it on the new radio's device.
        m_port.close();
        Connect(radio);
        const Outcome outcome = RunSession(m_session, c.direction, Pattern(2));
        // A non-empty `failure` means the case must fail with exactly that text.
        if (*c.failure) {
            EXPECT_TRUE(outcome.failed) << c.faults;
            EXPECT_EQ(outcome.reason.toStdString(), c.failure) << c.faults;
            continue;
        }
        // ADD_FAILURE and continue, rather than an assertion, so the remaining cases still run.
        if (!outcome.completed) {
            ADD_FAILURE() << c.faults << ": " << outcome.reason.toStdString();
            continue;
        }
        MemoryImage document = Pattern(2);
        CopyClonedRanges(kZq614.clone, m_session.Image(), document);
        MemoryImage expected = Pattern(2);
        CopyClonedRanges(kZq614.clone, Pattern(1), expected);
        EXPECT_EQ(document, expected) << c.faults;
    }
}

TEST_F(CloneSessionOnPty, HangUpClosesThePort)
{
    // The radio hangs up at block 3; the session must then leave the port closed.
    RadioThread radio(Pattern(1), { { RadioFault::Kind::kHangUp, 3 } });
    Connect(radio);
    const Outcome outcome = RunSession(m_session, CloneDirection::kRead, Pattern(2));
    ASSERT_TRUE(outcome.failed);
    EXPECT_FALSE(m_port.isOpen());
}

TEST_F(CloneSessionOnPty, RetryAfterAFailureCompletes)
{
    // The bad-block fault acts on only one session, so a second run on the same session and port
    // succeeds, and its progress starts again at 0.
    RadioThread radio(Pattern(1), { { RadioFault::Kind::kBadBlock, 30 } });
    Connect(radio);
    ASSERT_TRUE(RunSession(m_session, CloneDirection::kRead, Pattern(2)).failed);
    const Outcome retry = RunSession(m_session, CloneDirection::kRead, Pattern(2));
    ASSERT_TRUE(retry.completed) << retry.reason.toStdString();
    EXPECT_EQ(retry.progress.front(), 0);
    MemoryImage document = Pattern(2);
    CopyClonedRanges(kZq614.clone, m_session.Image(), document);
    MemoryImage expected = Pattern(2);
    CopyClonedRanges(kZq614.clone, Pattern(1), expected);
    EXPECT_EQ(document, expected);
}

TEST_F(CloneSessionOnPty, CancelAfterAFailureSendsOnlyTheEndByte)
{
    // The session fails on block 5, which the radio never answers; Cancel afterwards must add only
    // the end byte.
    RadioThread radio(Pattern(1), { { RadioFault::Kind::kNoBlock, 5 } });
    Connect(radio);
    ASSERT_TRUE(RunSession(m_session, CloneDirection::kRead, Pattern(2)).failed);
    m_session.Cancel();
    // The end byte crosses the pty to the radio's thread; allow a loaded machine time.
    RunEventsUntil([&] { return radio.Radio().EndedSessions() == 1; }, 2000);
    const CloneBytes received = radio.Radio().Received();
    ASSERT_GE(received.size(), 5u);
    EXPECT_EQ(received.back(), 0x45);
    // The four bytes just before the final end byte: block 5's request for address 0x0040, sent
    // once.
    const CloneBytes lastRequest(received.end() - 5, received.end() - 1);
    EXPECT_EQ(lastRequest, (CloneBytes { 0x52, 0x00, 0x40, 0x10 }))
        << "the failed request is not repeated";
    EXPECT_EQ(radio.Radio().EndedSessions(), 1);
}

} // namespace
