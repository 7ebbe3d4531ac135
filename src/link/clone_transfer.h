// A clone transfer, verified when asked: after a completed write the
// transferred ranges are read back and compared with what was sent; after a
// completed read they are read a second time and compared with the first
// read. Without I/O, like CloneProtocol: it is fed with the same events and
// answers with the same actions, its progress counting the blocks of both
// passes, and it announces the verification pass with kVerifying.
//
// A radio may restart once it has been written: the verification read tries
// its handshake again until about 5 seconds have gone by in attempts. A write
// sends fixed bytes in place of block 1 (0x000-0x00F), which the radio
// handles in its own way, so its verification leaves that block out.
#pragma once

#include "link/clone_protocol.h"

#include <optional>

// Attempts of the verification read's handshake start within this window.
constexpr int kVerifyHandshakeWindowMs = 5000;

// The first address at which a verification found different bytes.
struct CloneDifference {
    std::size_t address = 0;
    std::uint8_t expected = 0; // as written, or as the first read found it
    std::uint8_t found = 0; // as read back, or as the second read found it
};

class CloneTransfer {
public:
    enum class Outcome { kNone, kRunning, kCompleted, kFailed, kCancelled };

    // The profile must outlive the transfer.
    explicit CloneTransfer(const RadioProfile& profile);

    // Starts, or starts again from the handshake of the first pass.
    CloneActions Start(CloneDirection direction, const MemoryImage& image, bool verify);
    CloneActions OnReceived(const std::uint8_t* data, std::size_t size);
    CloneActions OnStepTimer();
    CloneActions OnFailureTimer();
    CloneActions OnPortError(const Error& error);
    CloneActions Cancel();

    bool IsActive() const { return m_pass.IsActive(); }
    Outcome CurrentOutcome() const { return m_outcome; }
    // The blocks of one pass: the profile's block count (49).
    int PassBlocks() const { return m_pass.Profile().clone.blockCount; }
    // The blocks the progress counts up to: one pass, or two when verified.
    int TotalBlocks() const { return m_verify ? 2 * PassBlocks() : PassBlocks(); }
    // The working copy of a read; after completion the radio's blocks.
    const MemoryImage& Image() const { return m_verifying ? m_expected : m_pass.Image(); }
    // Set when the transfer failed because the verification found a difference.
    const std::optional<CloneDifference>& Difference() const { return m_difference; }
    // Why the transfer failed; nothing after a start, a completion or a cancel.
    const std::optional<CloneError>& LastFailure() const { return m_failure; }
    // The radio's answer to the enquiry in the latest pass (see CloneProtocol).
    const CloneBytes& EnquiryReply() const { return m_pass.EnquiryReply(); }

private:
    // Turns the actions of the running pass into the transfer's.
    CloneActions Follow(const CloneActions& actions);
    void FollowCompletion(CloneActions& out);
    void FollowFailure(const CloneAction& failed, CloneActions& out);
    void StartVerificationPass(CloneActions& out);
    std::optional<CloneDifference> Compare() const;

    CloneProtocol m_pass;
    CloneDirection m_direction = CloneDirection::kRead;
    bool m_verify = false;
    bool m_verifying = false;
    // What the verification must find: the image a write sent, or what the
    // first read brought.
    MemoryImage m_expected {};
    int m_handshakeWaitedMs = 0;
    Outcome m_outcome = Outcome::kNone;
    std::optional<CloneDifference> m_difference;
    std::optional<CloneError> m_failure;
};
