#include "clone_transfer.h"

namespace {

// A failed handshake attempt takes at least the start delay and the reply
// timeout.
constexpr int kHandshakeAttemptMs = kStartDelayMs + kReplyTimeoutMs;

CloneAction Marker(CloneAction::Kind kind)
{
    CloneAction action;
    action.kind = kind;
    return action;
}

} // namespace

CloneActions CloneTransfer::Start(CloneDirection direction, const E2prom& image, bool verify)
{
    m_direction = direction;
    m_verify = verify;
    m_verifying = false;
    m_expected = image;
    m_handshakeWaitedMs = 0;
    m_difference.reset();
    m_outcome = Outcome::kRunning;
    return Follow(m_pass.Start(direction, image));
}

CloneActions CloneTransfer::OnReceived(const std::uint8_t* data, std::size_t size)
{
    return Follow(m_pass.OnReceived(data, size));
}

CloneActions CloneTransfer::OnStepTimer() { return Follow(m_pass.OnStepTimer()); }

CloneActions CloneTransfer::OnFailureTimer() { return Follow(m_pass.OnFailureTimer()); }

CloneActions CloneTransfer::OnPortError(const std::string& description)
{
    return Follow(m_pass.OnPortError(description));
}

CloneActions CloneTransfer::Cancel()
{
    CloneActions actions = Follow(m_pass.Cancel());
    if (m_pass.CurrentPhase() == CloneProtocol::Phase::kCancelled)
        m_outcome = Outcome::kCancelled;
    return actions;
}

CloneActions CloneTransfer::Follow(const CloneActions& actions)
{
    CloneActions out;
    for (const CloneAction& action : actions) {
        switch (action.kind) {
        case CloneAction::Kind::kProgress: {
            CloneAction progress = action;
            if (m_verifying)
                progress.value += kCloneBlockCount;
            out.push_back(progress);
            break;
        }
        case CloneAction::Kind::kCompleted:
            FollowCompletion(out);
            break;
        case CloneAction::Kind::kFailed:
            FollowFailure(action, out);
            break;
        default:
            out.push_back(action);
            break;
        }
    }
    return out;
}

void CloneTransfer::FollowCompletion(CloneActions& out)
{
    if (m_verify && !m_verifying) {
        if (m_direction == CloneDirection::kRead)
            m_expected = m_pass.Image();
        m_verifying = true;
        out.push_back(Marker(CloneAction::Kind::kVerifying));
        StartVerificationPass(out);
        return;
    }
    if (m_verifying)
        m_difference = Compare();
    if (!m_difference) {
        m_outcome = Outcome::kCompleted;
        out.push_back(Marker(CloneAction::Kind::kCompleted));
        return;
    }
    const std::string at = HexText(m_difference->address, 4);
    const std::string expected = HexText(m_difference->expected, 2);
    const std::string found = HexText(m_difference->found, 2);
    CloneAction failed = Marker(CloneAction::Kind::kFailed);
    failed.failure = CloneFailure::kVerification;
    failed.reason = m_direction == CloneDirection::kWrite
        ? "verification failed: the radio holds " + found + " at " + at + " where " + expected
            + " was written"
        : "verification failed: the second read found " + found + " at " + at
            + " where the first found " + expected;
    m_outcome = Outcome::kFailed;
    out.push_back(std::move(failed));
}

void CloneTransfer::FollowFailure(const CloneAction& failed, CloneActions& out)
{
    // A radio that restarts after it has been written does not answer for a
    // while.
    if (m_verifying && failed.failure == CloneFailure::kHandshake) {
        m_handshakeWaitedMs += kHandshakeAttemptMs;
        if (m_handshakeWaitedMs < kVerifyHandshakeWindowMs) {
            StartVerificationPass(out);
            return;
        }
    }
    CloneAction reported = failed;
    if (m_verifying)
        reported.reason = "verification read: " + reported.reason;
    m_outcome = Outcome::kFailed;
    out.push_back(std::move(reported));
}

void CloneTransfer::StartVerificationPass(CloneActions& out)
{
    // Read into a copy of what is expected, so that only transferred bytes
    // can differ.
    const CloneActions started = Follow(m_pass.Start(CloneDirection::kRead, m_expected));
    out.insert(out.end(), started.begin(), started.end());
}

std::optional<CloneDifference> CloneTransfer::Compare() const
{
    const E2prom& found = m_pass.Image();
    const int firstBlock = m_direction == CloneDirection::kWrite ? 2 : 1;
    for (int block = firstBlock; block <= kCloneBlockCount; ++block) {
        const std::size_t start = CloneBlockAddress(block);
        for (std::size_t address = start; address < start + kCloneBlockSize; ++address)
            if (found[address] != m_expected[address])
                return CloneDifference { address, m_expected[address], found[address] };
    }
    return std::nullopt;
}
