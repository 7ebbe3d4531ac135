// Transfers with and without verification against the virtual radio's byte
// grammar, without a port: what the program sends reaches the radio at once,
// its answers come back before any timer fires, and of two armed timers the
// one with the shorter delay fires first.
#include "after_write.h"
#include "clone_driver.h"
#include "link/clone_transfer.h"
#include "sim/radio_model.h"

#include <deque>

namespace {

using Driver = CloneDriver<CloneTransfer>;

// `count` copies of one fault. Since each fault acts once, Faults(kNoHandshake, 1, 6) silences six
// handshakes in a row.
std::vector<RadioFault> Faults(RadioFault::Kind kind, int block, int count = 1)
{
    return std::vector<RadioFault>(static_cast<std::size_t>(count), RadioFault { kind, block });
}

// Joins a Driver to a RadioModel. Sends reach the model at once, and each reply is queued as a
// separate entry for Run to deliver.
class RadioLine {
public:
    RadioLine(const MemoryImage& memory, std::vector<RadioFault> faults)
        : m_radio(kZq614, memory, std::move(faults))
    {
        driver.onSend = [this](const CloneBytes& bytes) {
            // A radio that restarts after the first pass: a fresh one with
            // the same memory and the faults of its waking up.
            if (bytes == kHandshake && !driver.verifying.empty() && !m_restarted) {
                m_radio = RadioModel(kZq614, m_radio.Memory(), afterFirstPass);
                m_restarted = true;
            }
            for (RadioModel::Reply& reply : m_radio.Feed(bytes.data(), bytes.size()))
                m_line.push_back(std::move(reply.bytes));
        };
    }

    // Runs until the transfer is over.
    void Run()
    {
        // Delivers one queued reply per step before any timer fires. On a tie the step timer fires
        // first. The loop stops when the transfer is over, nothing is pending, or after 100000
        // events.
        for (int event = 0; event < 100000 && driver.protocol.IsActive(); ++event) {
            if (!m_line.empty()) {
                const CloneBytes bytes = std::move(m_line.front());
                m_line.pop_front();
                driver.Receive(bytes);
            } else if (driver.stepTimer
                && (!driver.failureTimer || *driver.stepTimer <= *driver.failureTimer)) {
                driver.FireStep();
            } else if (driver.failureTimer) {
                driver.FireFailure();
            } else {
                break;
            }
        }
    }

    const MemoryImage& Memory() const { return m_radio.Memory(); }
    // Handshakes sent after the verification began.
    long VerificationHandshakes() const
    {
        // `verifying.front()` is the index in `sent` where the verification pass starts, so this
        // requires a verified transfer.
        return std::count(driver.sent.begin() + static_cast<long>(driver.verifying.front()),
            driver.sent.end(), kHandshake);
    }

    // Public so tests can start the transfer and inspect what it sent, its progress and its
    // outcome.
    Driver driver;
    std::vector<RadioFault> afterFirstPass;

private:
    RadioModel m_radio;
    std::deque<CloneBytes> m_line;
    bool m_restarted = false;
};

TEST(CloneTransfer, VerifiedTransfersReadTheRadioAgainAndComplete)
{
    const MemoryImage radio = Pattern(1);
    const MemoryImage image = Pattern(2);
    for (const CloneDirection direction : { CloneDirection::kRead, CloneDirection::kWrite }) {
        for (const bool verify : { false, true }) {
            SCOPED_TRACE(std::string(direction == CloneDirection::kRead ? "read" : "write")
                + (verify ? ", verified" : ""));
            RadioLine line(radio, {});
            Driver& d = line.driver;
            d.Start(direction, image, verify);
            line.Run();
            EXPECT_EQ(d.completed, 1);
            EXPECT_FALSE(d.failed);
            EXPECT_EQ(d.protocol.CurrentOutcome(), CloneTransfer::Outcome::kCompleted);
            // Verification doubles the work: 98 blocks and 104 sends instead of 49 and 52.
            EXPECT_EQ(d.protocol.TotalBlocks(), verify ? 98 : 49);
            EXPECT_EQ(d.progress.back(), d.protocol.TotalBlocks());
            EXPECT_TRUE(std::is_sorted(d.progress.begin(), d.progress.end()));
            // Handshake, enquiry, 49 blocks and the end byte in each pass.
            EXPECT_EQ(d.sent.size(), verify ? 104u : 52u);
            // The second pass starts at index 52. Index 52 is its handshake and 53 its enquiry, so
            // 54 is its first block request: a read of address 0x0000, even after a write.
            EXPECT_EQ(d.verifying,
                verify ? std::vector<std::size_t> { 52 } : std::vector<std::size_t> {});
            if (verify) {
                EXPECT_EQ(d.sent[54], (CloneBytes { 0x52, 0x00, 0x00, 0x10 }));
            }
            if (direction == CloneDirection::kRead) {
                MemoryImage document = image;
                CopyClonedRanges(kZq614.clone, d.protocol.Image(), document);
                MemoryImage expected = image;
                CopyClonedRanges(kZq614.clone, radio, expected);
                EXPECT_EQ(document, expected);
            } else {
                EXPECT_EQ(line.Memory(), AfterWrite(radio, image));
            }
        }
    }
}

TEST(CloneTransfer, DifferenceFailsTheTransferWithItsFirstAddress)
{
    const MemoryImage radio = Pattern(3);
    const MemoryImage image = Pattern(4);
    struct Case {
        const char* name;
        CloneDirection direction;
        int corruptBlock;
        // Block 5 is address 0x040 and block 30 is address 0x200.
        std::size_t address; // of the difference; 0: none
        std::uint8_t expected;
        std::uint8_t found;
        const char* reason;
    } const cases[] = {
        { "a block the radio stored wrongly", CloneDirection::kWrite, 5, 0x040, image[0x040],
            static_cast<std::uint8_t>(image[0x040] ^ 1),
            "verification failed: the radio holds 0xC5 at 0x0040 where 0xC4 was written" },
        { "a block read wrongly the first time", CloneDirection::kRead, 30, 0x200,
            static_cast<std::uint8_t>(radio[0x200] ^ 1), radio[0x200],
            "verification failed: the second read found 0x03 at 0x0200 where the first found "
            "0x02" },
        { "the first block, which a write fills with fixed bytes", CloneDirection::kWrite, 1, 0, 0,
            0, "" },
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RadioLine line(radio, Faults(RadioFault::Kind::kCorruptBlock, c.corruptBlock));
        Driver& d = line.driver;
        d.Start(c.direction, image, true);
        line.Run();
        EXPECT_FALSE(d.protocol.IsActive());
        // An empty `reason` marks a case that must complete with no difference recorded.
        if (!*c.reason) {
            EXPECT_EQ(d.completed, 1);
            EXPECT_FALSE(d.protocol.Difference());
            continue;
        }
        EXPECT_EQ(d.completed, 0);
        ASSERT_TRUE(d.failed);
        EXPECT_EQ(d.failed->failure->kind, CloneFailure::kVerification);
        EXPECT_EQ(Reason(*d.failed->failure), c.reason);
        ASSERT_TRUE(d.protocol.Difference());
        EXPECT_EQ(d.protocol.Difference()->address, c.address);
        EXPECT_EQ(d.protocol.Difference()->expected, c.expected);
        EXPECT_EQ(d.protocol.Difference()->found, c.found);
        EXPECT_EQ(d.protocol.CurrentOutcome(), CloneTransfer::Outcome::kFailed);
    }
}

// A radio may restart after it has been written: the verification tries its
// handshake again for about 5 s (six silent attempts of at least 830 ms each
// leave room for a seventh).
TEST(CloneTransfer, VerificationWaitsForARadioThatRestarts)
{
    const struct {
        int silentHandshakes;
        bool completes;
    } cases[] = { { 1, true }, { 6, true }, { 7, false } };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.silentHandshakes);
        RadioLine line(Pattern(5), {});
        line.afterFirstPass = Faults(RadioFault::Kind::kNoHandshake, 1, c.silentHandshakes);
        Driver& d = line.driver;
        d.Start(CloneDirection::kWrite, Pattern(6), true);
        line.Run();
        EXPECT_EQ(d.completed, c.completes ? 1 : 0);
        EXPECT_EQ(line.VerificationHandshakes(), std::min(c.silentHandshakes + 1, 7));
        if (c.completes)
            continue;
        ASSERT_TRUE(d.failed);
        EXPECT_EQ(d.failed->failure->kind, CloneFailure::kHandshake);
        EXPECT_EQ(Reason(*d.failed->failure), "verification read: no answer to the handshake");
        EXPECT_FALSE(d.protocol.IsActive());
    }
}

} // namespace
