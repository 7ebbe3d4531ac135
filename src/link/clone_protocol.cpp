#include "clone_protocol.h"

#include <algorithm>
#include <cstdio>

namespace {

constexpr std::size_t kFirstRangeEnd = 0x180; // blocks 1-24
constexpr std::size_t kSecondRangeStart = 0x1B0; // blocks 25-49
constexpr std::size_t kSecondRangeEnd = 0x340;
constexpr int kFirstRangeBlocks = 24;

CloneAction Simple(CloneAction::Kind kind, int value = 0)
{
    CloneAction action;
    action.kind = kind;
    action.value = value;
    return action;
}

CloneAction Send(CloneBytes bytes)
{
    CloneAction action;
    action.bytes = std::move(bytes);
    return action;
}

} // namespace

const CloneBytes& CloneHandshake()
{
    static const CloneBytes handshake { 'K', 'V', 'D', 'A', '4', '6', '3' };
    return handshake;
}

const CloneBytes& FixedFirstWriteBlock()
{
    static const CloneBytes block { 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF,
        0xFF, 0x00, 0xFF, 0xFF, 0x03, 0xFF };
    return block;
}

std::size_t CloneBlockAddress(int block)
{
    if (block <= kFirstRangeBlocks)
        return static_cast<std::size_t>(block - 1) * kCloneBlockSize;
    return kSecondRangeStart
        + static_cast<std::size_t>(block - kFirstRangeBlocks - 1) * kCloneBlockSize;
}

void CopyClonedRanges(const E2prom& from, E2prom& to)
{
    std::copy(from.begin(), from.begin() + kFirstRangeEnd, to.begin());
    std::copy(from.begin() + kSecondRangeStart, from.begin() + kSecondRangeEnd,
        to.begin() + kSecondRangeStart);
}

std::string HexText(std::size_t value, int digits)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%0*zX", digits, value);
    return text;
}

bool CloneAction::operator==(const CloneAction& other) const
{
    return kind == other.kind && value == other.value && bytes == other.bytes
        && failure == other.failure && reason == other.reason;
}

bool CloneProtocol::IsActive() const
{
    switch (m_phase) {
    case Phase::kHandshake:
    case Phase::kEnquiry:
    case Phase::kBlocks:
    case Phase::kEnd:
    case Phase::kEnding:
    case Phase::kRejected:
        return true;
    default:
        return false;
    }
}

CloneActions CloneProtocol::Start(CloneDirection direction, const E2prom& image)
{
    m_direction = direction;
    m_image = image;
    m_phase = Phase::kHandshake;
    m_block = 1;
    m_awaiting = false;
    m_handshakeReadArmed = false;
    m_wrongHandshakeByte = -1;
    m_rejection.clear();
    m_received.clear();
    return { Simple(CloneAction::Kind::kStopFailureTimer), Simple(CloneAction::Kind::kProgress, 0),
        Simple(CloneAction::Kind::kArmStepTimer, kStartDelayMs) };
}

CloneActions CloneProtocol::OnReceived(const std::uint8_t* data, std::size_t size)
{
    // Bytes are kept only while a request is being answered. Any others (a
    // reply sent twice, noise, anything after the last block, a rejection,
    // the end or a failure) answer nothing and change nothing.
    switch (m_phase) {
    case Phase::kHandshake:
    case Phase::kEnquiry:
    case Phase::kBlocks:
        break;
    default:
        return {};
    }
    if (!m_awaiting)
        return {};
    m_received.insert(m_received.end(), data, data + size);
    return TakeReplies();
}

CloneActions CloneProtocol::OnStepTimer()
{
    switch (m_phase) {
    case Phase::kHandshake:
        if (!m_awaiting)
            return SendRequest();
        return m_handshakeReadArmed ? ReadHandshakeAnswer() : CloneActions {};
    case Phase::kEnquiry:
    case Phase::kBlocks:
        return m_awaiting ? CloneActions {} : SendRequest();
    case Phase::kEnd:
        m_phase = Phase::kEnding;
        return { Simple(CloneAction::Kind::kStopFailureTimer), Send({ kEndByte }),
            Simple(CloneAction::Kind::kArmStepTimer, kEndSettleMs) };
    case Phase::kEnding:
        m_phase = Phase::kCompleted;
        return { Simple(CloneAction::Kind::kCompleted) };
    default:
        return {};
    }
}

CloneActions CloneProtocol::OnFailureTimer()
{
    if (m_phase == Phase::kRejected)
        return Fail(CloneFailure::kBlockRejected, m_rejection);
    if (!m_awaiting)
        return {};
    switch (m_phase) {
    case Phase::kHandshake:
    case Phase::kEnquiry:
    case Phase::kBlocks: {
        CloneFailure failure = CloneFailure::kNone;
        std::string reason = TimeoutReason(failure);
        return Fail(failure, std::move(reason));
    }
    default:
        return {};
    }
}

CloneActions CloneProtocol::OnPortError(const std::string& description)
{
    return IsActive() ? Fail(CloneFailure::kPort, description) : CloneActions {};
}

CloneActions CloneProtocol::Cancel()
{
    if (!IsActive() && m_phase != Phase::kFailed)
        return {};
    const bool endByteDue = m_phase != Phase::kEnding;
    m_phase = Phase::kCancelled;
    m_received.clear();
    CloneActions actions { Simple(CloneAction::Kind::kStopStepTimer),
        Simple(CloneAction::Kind::kStopFailureTimer) };
    if (endByteDue)
        actions.push_back(Send({ kEndByte }));
    return actions;
}

CloneActions CloneProtocol::SendRequest()
{
    CloneBytes request;
    switch (m_phase) {
    case Phase::kHandshake:
        request = CloneHandshake();
        break;
    case Phase::kEnquiry:
        request = { kEnquiryByte };
        break;
    default: {
        if (m_direction == CloneDirection::kWrite) {
            request = BuildWriteFrame();
            break;
        }
        const std::size_t address = CloneBlockAddress(m_block);
        request = { kReadRequestByte, static_cast<std::uint8_t>(address >> 8),
            static_cast<std::uint8_t>(address & 0xFF), static_cast<std::uint8_t>(kCloneBlockSize) };
        break;
    }
    }
    // Every reply is read from a clean line: bytes still waiting from before
    // would otherwise be taken for this request's answer, and every later
    // block would be judged by its predecessor's.
    m_received.clear();
    m_awaiting = true;
    return { Simple(CloneAction::Kind::kDiscardInput), Send(std::move(request)),
        Simple(CloneAction::Kind::kArmFailureTimer, kReplyTimeoutMs) };
}

CloneBytes CloneProtocol::BuildWriteFrame() const
{
    const std::size_t address = CloneBlockAddress(m_block);
    CloneBytes frame { kBlockDataByte, static_cast<std::uint8_t>(address >> 8),
        static_cast<std::uint8_t>(address & 0xFF), static_cast<std::uint8_t>(kCloneBlockSize) };
    if (m_block == 1) {
        const CloneBytes& fixed = FixedFirstWriteBlock();
        frame.insert(frame.end(), fixed.begin(), fixed.end());
    } else {
        frame.insert(
            frame.end(), m_image.begin() + address, m_image.begin() + address + kCloneBlockSize);
    }
    return frame;
}

CloneActions CloneProtocol::ReadHandshakeAnswer()
{
    m_handshakeReadArmed = false;
    // One byte at a time, as the radio may send noise before its 06.
    for (std::size_t i = 0; i < m_received.size(); ++i) {
        if (m_received[i] == kAckByte) {
            m_received.erase(m_received.begin(), m_received.begin() + static_cast<long>(i) + 1);
            m_phase = Phase::kEnquiry;
            m_awaiting = false;
            return { Simple(CloneAction::Kind::kStopFailureTimer),
                Simple(CloneAction::Kind::kArmStepTimer, kEnquiryDelayMs) };
        }
        m_wrongHandshakeByte = m_received[i];
    }
    m_received.clear();
    return {};
}

CloneActions CloneProtocol::TakeReplies()
{
    switch (m_phase) {
    case Phase::kHandshake:
        // The answer is read a short while after it is noticed.
        if (m_received.empty() || m_handshakeReadArmed)
            return {};
        m_handshakeReadArmed = true;
        return { Simple(CloneAction::Kind::kArmStepTimer, kHandshakeReadDelayMs) };
    case Phase::kEnquiry:
        if (m_received.size() < kEnquiryReplySize)
            return {};
        m_received.erase(m_received.begin(), m_received.begin() + kEnquiryReplySize);
        m_phase = Phase::kBlocks;
        m_awaiting = false;
        return { Simple(CloneAction::Kind::kStopFailureTimer),
            Simple(CloneAction::Kind::kArmStepTimer, kFirstBlockDelayMs) };
    case Phase::kBlocks:
        break;
    default:
        return {};
    }

    const std::size_t address = CloneBlockAddress(m_block);
    if (m_direction == CloneDirection::kWrite) {
        if (m_received.empty())
            return {};
        const std::uint8_t answer = m_received.front();
        m_received.erase(m_received.begin());
        if (answer != kAckByte)
            m_rejection = "block " + HexText(address, 4) + " rejected (answer " + HexText(answer, 2)
                + " instead of 0x06)";
        return JudgeBlockReply(answer == kAckByte);
    }
    if (m_received.size() < kBlockFrameSize)
        return {};
    const std::uint8_t first = m_received.front();
    // The data is stored before the answer is judged; a read copies the
    // working image out only when the whole exchange has completed.
    std::copy(
        m_received.begin() + 4, m_received.begin() + kBlockFrameSize, m_image.begin() + address);
    m_received.erase(m_received.begin(), m_received.begin() + kBlockFrameSize);
    if (first != kBlockDataByte)
        m_rejection = "block " + HexText(address, 4) + " rejected (answer starts with "
            + HexText(first, 2) + " instead of 0x57)";
    return JudgeBlockReply(first == kBlockDataByte);
}

CloneActions CloneProtocol::JudgeBlockReply(bool accepted)
{
    ++m_block;
    m_awaiting = false;
    CloneActions actions { Simple(CloneAction::Kind::kProgress, m_block - 1) };
    if (!accepted) {
        m_phase = Phase::kRejected;
        actions.push_back(Simple(CloneAction::Kind::kStopStepTimer));
        actions.push_back(Simple(CloneAction::Kind::kArmFailureTimer, kRejectDelayMs));
        return actions;
    }
    actions.push_back(Simple(CloneAction::Kind::kStopFailureTimer));
    if (m_block > kCloneBlockCount) {
        m_phase = Phase::kEnd;
        actions.push_back(Simple(CloneAction::Kind::kArmStepTimer, kEndDelayMs));
    } else {
        actions.push_back(Simple(CloneAction::Kind::kArmStepTimer, kNextBlockDelayMs));
    }
    return actions;
}

std::string CloneProtocol::TimeoutReason(CloneFailure& failure) const
{
    const std::size_t got = m_received.size();
    switch (m_phase) {
    case Phase::kHandshake:
        failure = CloneFailure::kHandshake;
        if (m_wrongHandshakeByte >= 0)
            return "wrong answer to the handshake ("
                + HexText(static_cast<std::size_t>(m_wrongHandshakeByte), 2) + " instead of 0x06)";
        return "no answer to the handshake";
    case Phase::kEnquiry:
        failure = CloneFailure::kEnquiry;
        if (got > 0)
            return "short answer to the enquiry (" + std::to_string(got) + " of "
                + std::to_string(kEnquiryReplySize) + " bytes)";
        return "no answer to the enquiry";
    default: {
        failure = CloneFailure::kBlockTimeout;
        const std::string block = "block " + HexText(CloneBlockAddress(m_block), 4);
        if (got > 0)
            return "short answer to " + block + " (" + std::to_string(got) + " of "
                + std::to_string(kBlockFrameSize) + " bytes)";
        return "no answer to " + block;
    }
    }
}

CloneActions CloneProtocol::Fail(CloneFailure failure, std::string reason)
{
    m_phase = Phase::kFailed;
    m_awaiting = false;
    m_handshakeReadArmed = false;
    m_received.clear();
    CloneAction failed;
    failed.kind = CloneAction::Kind::kFailed;
    failed.failure = failure;
    failed.reason = std::move(reason);
    return { Simple(CloneAction::Kind::kStopStepTimer),
        Simple(CloneAction::Kind::kStopFailureTimer), std::move(failed) };
}
