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

CloneTransfer::CloneTransfer(const RadioProfile& profile)
    : m_pass(profile)
{
}

CloneActions CloneTransfer::Start(CloneDirection direction, const MemoryImage& image, bool verify)
{
    m_direction = direction;
    m_verify = verify;
    m_verifying = false;
    m_expected = image;
    m_handshakeWaitedMs = 0;
    m_difference.reset();
    m_failure.reset();
    m_outcome = Outcome::kRunning;
    return Follow(m_pass.Start(direction, image));
}

CloneActions CloneTransfer::OnReceived(const std::uint8_t* data, std::size_t size)
{
    return Follow(m_pass.OnReceived(data, size));
}

CloneActions CloneTransfer::OnStepTimer() { return Follow(m_pass.OnStepTimer()); }

CloneActions CloneTransfer::OnFailureTimer() { return Follow(m_pass.OnFailureTimer()); }

CloneActions CloneTransfer::OnPortError(const Error& error)
{
    return Follow(m_pass.OnPortError(error));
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
                progress.value += PassBlocks();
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
    CloneAction failed = Marker(CloneAction::Kind::kFailed);
    failed.failure = CloneError { CloneFailure::kVerification,
        { m_direction == CloneDirection::kWrite ? ErrorCode::kCloneWrittenDiffers
                                                : ErrorCode::kCloneReadDiffers,
            { HexText(m_difference->found, 2), HexText(m_difference->address, 4),
                HexText(m_difference->expected, 2) } } };
    m_outcome = Outcome::kFailed;
    m_failure = failed.failure;
    out.push_back(std::move(failed));
}

void CloneTransfer::FollowFailure(const CloneAction& failed, CloneActions& out)
{
    // A radio that restarts after it has been written does not answer for a
    // while.
    if (m_verifying && failed.failure->kind == CloneFailure::kHandshake) {
        m_handshakeWaitedMs += kHandshakeAttemptMs;
        if (m_handshakeWaitedMs < kVerifyHandshakeWindowMs) {
            StartVerificationPass(out);
            return;
        }
    }
    CloneAction reported = failed;
    reported.failure->inVerificationRead = m_verifying;
    m_outcome = Outcome::kFailed;
    m_failure = reported.failure;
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
    const MemoryImage& found = m_pass.Image();
    const CloneLayout& clone = m_pass.Profile().clone;
    const int firstBlock = m_direction == CloneDirection::kWrite ? 2 : 1;
    for (int block = firstBlock; block <= clone.blockCount; ++block) {
        const std::size_t start = CloneBlockAddress(clone, block);
        for (std::size_t address = start; address < start + clone.blockSize; ++address)
            if (found[address] != m_expected[address])
                return CloneDifference { address, m_expected[address], found[address] };
    }
    return std::nullopt;
}
