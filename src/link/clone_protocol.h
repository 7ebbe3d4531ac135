// The clone exchange with the radio as a state machine without I/O. It is fed
// with a start, the bytes received from the radio and the expiry of its two
// timers, and answers each event with the actions its driver must take: send
// bytes, arm or stop a timer, report progress, completion or failure.
//
// The exchange, program -> radio / radio -> program, with the ZQ-614's
// profile (the handshake, the block count and size and the transferred ranges
// come from the radio's profile):
//   "KVDA463"                      / 06
//   02 (enquiry)                   / five bytes, not interpreted
//   49 x  read:  52 AH AL 10       / 57 AH AL 10 D0..D15
//         write: 57 AH AL 10 D0..D15 / 06
//   45 (end)                       / nothing
// Blocks 1-24 are 0x000-0x170, blocks 25-49 are 0x1B0-0x330. A write sends
// the profile's fixed bytes in place of block 1.
#pragma once

#include "core/error.h"
#include "core/memory_image.h"
#include "core/radio_profile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using CloneBytes = std::vector<std::uint8_t>;

enum class CloneDirection { kRead, kWrite };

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
// A port that went away during a transfer (a USB adapter that dropped out)
// usually comes back under its name within a moment; Retry waits this long.
constexpr int kPortReturnMs = 5000;

constexpr std::uint8_t kAckByte = 0x06;
constexpr std::uint8_t kEnquiryByte = 0x02;
constexpr std::uint8_t kReadRequestByte = 0x52;
constexpr std::uint8_t kBlockDataByte = 0x57;
constexpr std::uint8_t kEndByte = 0x45;
constexpr std::size_t kEnquiryReplySize = 5;
constexpr std::size_t kBlockHeaderSize = 4; // 52/57, address high and low, length

// Radio address of block `block` (1 to the layout's block count): the blocks
// run through the transferred ranges in order.
std::size_t CloneBlockAddress(const CloneLayout& clone, int block);

// A byte (2 digits) or an address (4 digits) as messages show it: "0x01B0".
std::string HexText(std::size_t value, int digits);

// Copies the ranges that the exchange moves.
void CopyClonedRanges(const CloneLayout& clone, const MemoryImage& from, MemoryImage& to);

// What kind of step failed; the front ends advise by it.
enum class CloneFailure {
    kHandshake, // no or wrong answer to the handshake
    kEnquiry, // no or short answer to the enquiry
    kBlockTimeout, // no or short answer to a block
    kBlockRejected, // a block answer that does not start as it must
    kPort, // the port failed while sending or reading
    kVerification, // the radio's memory differs from what was written or first read
};

// Why a transfer failed: the kind of step, what did not answer as it should,
// and whether it happened in the read that verifies a transfer.
struct CloneError {
    CloneFailure kind;
    Error error;
    bool inVerificationRead = false;

    bool operator==(const CloneError& other) const;
};

// The failure as a phrase in `language`: "no answer to block 0x0200",
// "verification read: no answer to the handshake".
std::string CloneErrorText(const CloneError& failure, Language language);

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
    std::optional<CloneError> failure; // kFailed

    bool operator==(const CloneAction& other) const;
};

using CloneActions = std::vector<CloneAction>;

class CloneProtocol {
public:
    // The exchange moves the memory of the radio that `profile` describes;
    // the profile must outlive the protocol.
    explicit CloneProtocol(const RadioProfile& profile);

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
    CloneActions Start(CloneDirection direction, const MemoryImage& image);
    CloneActions OnReceived(const std::uint8_t* data, std::size_t size);
    CloneActions OnStepTimer();
    CloneActions OnFailureTimer();
    // The port failed (`error` says how); ends the exchange unless it is
    // already over.
    CloneActions OnPortError(const Error& error);
    // Ends the exchange: the end byte goes out unless the exchange is over
    // or was never started. Later events change nothing.
    CloneActions Cancel();

    Phase CurrentPhase() const { return m_phase; }
    // True from Start until completion, failure or cancel.
    bool IsActive() const;
    // The working copy: after a completed read it holds the radio's blocks.
    const MemoryImage& Image() const { return m_image; }
    const RadioProfile& Profile() const { return *m_profile; }
    // The radio's answer to the enquiry since the last start: its five bytes,
    // the fewer that came before it failed, or nothing.
    const CloneBytes& EnquiryReply() const { return m_enquiryReply; }

private:
    CloneActions SendRequest();
    CloneActions ReadHandshakeAnswer();
    CloneActions TakeReplies();
    CloneActions JudgeBlockReply(bool accepted);
    CloneActions Fail(CloneFailure kind, Error error);
    CloneActions FailByTimeout();
    CloneBytes BuildWriteFrame() const;
    std::size_t BlockFrameSize() const;

    const RadioProfile* m_profile;
    Phase m_phase = Phase::kIdle;
    CloneDirection m_direction = CloneDirection::kRead;
    MemoryImage m_image {};
    int m_block = 1; // from 1, one past the block count after the last answer
    bool m_awaiting = false; // the current request was sent
    bool m_handshakeReadArmed = false;
    int m_wrongHandshakeByte = -1;
    std::optional<Error> m_rejection;
    CloneBytes m_received;
    CloneBytes m_enquiryReply;
};
