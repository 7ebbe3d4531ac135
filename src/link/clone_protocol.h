// The clone exchange with the radio as a state machine without I/O. It is fed
// with a start, the bytes received from the radio and the expiry of its two
// timers, and answers each event with the actions its driver must take: send
// bytes, arm or stop a timer, report progress, completion or failure.
//
// The exchange, program -> radio / radio -> program:
//   "KVDA463"                      / 06
//   02 (enquiry)                   / five bytes, not interpreted
//   49 x  read:  52 AH AL 10       / 57 AH AL 10 D0..D15
//         write: 57 AH AL 10 D0..D15 / 06
//   45 (end)                       / nothing
// Blocks 1-24 are 0x000-0x170, blocks 25-49 are 0x1B0-0x330.
#pragma once

#include "core/e2prom.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using CloneBytes = std::vector<std::uint8_t>;

enum class CloneDirection { kRead, kWrite };

constexpr int kCloneBlockCount = 49;
constexpr std::size_t kCloneBlockSize = 16;

// Delays in milliseconds; each is the least time before the action.
constexpr int kStartDelayMs = 30; // start or retry -> handshake
constexpr int kHandshakeReadDelayMs = 20; // handshake answer noticed -> read
constexpr int kEnquiryDelayMs = 10; // handshake accepted -> enquiry
constexpr int kFirstBlockDelayMs = 1; // enquiry answered -> first block
constexpr int kNextBlockDelayMs = 5; // block accepted -> next block
constexpr int kEndDelayMs = 10; // last block accepted -> end byte
constexpr int kEndSettleMs = 50; // end byte sent -> completed (lets it leave the port)
constexpr int kReplyTimeoutMs = 800; // request -> failure without an accepted answer
constexpr int kRejectDelayMs = 3; // rejected block answer -> failure

constexpr std::uint8_t kAckByte = 0x06;
constexpr std::uint8_t kEnquiryByte = 0x02;
constexpr std::uint8_t kReadRequestByte = 0x52;
constexpr std::uint8_t kBlockDataByte = 0x57;
constexpr std::uint8_t kEndByte = 0x45;
constexpr std::size_t kEnquiryReplySize = 5;
constexpr std::size_t kBlockFrameSize = 4 + kCloneBlockSize;

// The handshake: the access word of the radio's programming mode.
const CloneBytes& CloneHandshake();

// The data of the first write block, which the radio always gets in place of
// the image's bytes at 0x000-0x00F.
const CloneBytes& FixedFirstWriteBlock();

// Radio address of block `block` (1-49).
std::size_t CloneBlockAddress(int block);

// A byte (2 digits) or an address (4 digits) as messages show it: "0x01B0".
std::string HexText(std::size_t value, int digits);

// Copies the ranges that the exchange moves (0x000-0x17F and 0x1B0-0x33F).
void CopyClonedRanges(const E2prom& from, E2prom& to);

enum class CloneFailure {
    kNone,
    kHandshake, // no or wrong answer to the handshake
    kEnquiry, // no or short answer to the enquiry
    kBlockTimeout, // no or short answer to a block
    kBlockRejected, // a block answer that does not start as it must
    kPort, // the port failed while sending or reading
    kVerification, // the radio's memory differs from what was written or first read
};

struct CloneAction {
    enum class Kind {
        kDiscardInput, // drop whatever the port has received and not yet delivered
        kSend,
        kArmStepTimer,
        kStopStepTimer,
        kArmFailureTimer,
        kStopFailureTimer,
        kProgress,
        kVerifying, // the verification pass begins
        kCompleted,
        kFailed,
    };
    Kind kind = Kind::kSend;
    int value = 0; // milliseconds for kArm*, blocks done for kProgress
    CloneBytes bytes; // kSend
    CloneFailure failure = CloneFailure::kNone; // kFailed
    std::string reason; // kFailed: what did not answer as it should

    bool operator==(const CloneAction& other) const;
};

using CloneActions = std::vector<CloneAction>;

class CloneProtocol {
public:
    enum class Phase {
        kIdle, // not started
        kHandshake,
        kEnquiry,
        kBlocks,
        kEnd, // all blocks done, end byte due
        kEnding, // end byte sent, settling
        kRejected, // a block answer was rejected, failure due
        kCompleted,
        kFailed,
        kCancelled,
    };

    // Starts (or restarts) from the handshake. A read fills a working copy
    // that starts as `image`; a write sends the bytes of `image`.
    CloneActions Start(CloneDirection direction, const E2prom& image);
    CloneActions OnReceived(const std::uint8_t* data, std::size_t size);
    CloneActions OnStepTimer();
    CloneActions OnFailureTimer();
    // The port failed; ends the exchange unless it is already over.
    CloneActions OnPortError(const std::string& description);
    // Ends the exchange: the end byte goes out unless the exchange is over
    // or was never started. Later events change nothing.
    CloneActions Cancel();

    Phase CurrentPhase() const { return m_phase; }
    // True from Start until completion, failure or cancel.
    bool IsActive() const;
    // The working copy: after a completed read it holds the radio's blocks.
    const E2prom& Image() const { return m_image; }

private:
    CloneActions SendRequest();
    CloneActions ReadHandshakeAnswer();
    CloneActions TakeReplies();
    CloneActions JudgeBlockReply(bool accepted);
    CloneActions Fail(CloneFailure failure, std::string reason);
    std::string TimeoutReason(CloneFailure& failure) const;
    CloneBytes BuildWriteFrame() const;

    Phase m_phase = Phase::kIdle;
    CloneDirection m_direction = CloneDirection::kRead;
    E2prom m_image {};
    int m_block = 1; // 1-49, 50 after the last answer
    bool m_awaiting = false; // the current request was sent
    bool m_handshakeReadArmed = false;
    int m_wrongHandshakeByte = -1;
    std::string m_rejection;
    CloneBytes m_received;
};
