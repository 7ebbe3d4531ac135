#include "clone_protocol.h"

#include "core/text_ids.h"
#include "core/texts.h"

#include <algorithm>
#include <cstdio>

namespace {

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

std::string ByteText(std::size_t value) { return HexText(value, 2); }

} // namespace

std::size_t CloneBlockAddress(const CloneLayout& clone, int block)
{
    std::size_t offset = static_cast<std::size_t>(block - 1) * clone.blockSize;
    for (const AddressRange& range : clone.ranges) {
        const std::size_t size = range.end - range.begin;
        if (offset < size)
            return range.begin + offset;
        offset -= size;
    }
    return clone.ranges[clone.ranges.size - 1].end + offset;
}

void CopyClonedRanges(const CloneLayout& clone, const MemoryImage& from, MemoryImage& to)
{
    for (const AddressRange& range : clone.ranges)
        std::copy(from.begin() + static_cast<long>(range.begin),
            from.begin() + static_cast<long>(range.end),
            to.begin() + static_cast<long>(range.begin));
}

std::string HexText(std::size_t value, int digits)
{
    char text[24];
    std::snprintf(text, sizeof text, "0x%0*zX", digits, value);
    return text;
}

bool CloneError::operator==(const CloneError& other) const
{
    return kind == other.kind && error == other.error
        && inVerificationRead == other.inVerificationRead;
}

std::string CloneErrorText(const CloneError& failure, Language language)
{
    const std::string text = ErrorText(failure.error, language);
    return failure.inVerificationRead ? FormatText(kTextVerificationRead, language, { text })
                                      : text;
}

bool CloneAction::operator==(const CloneAction& other) const
{
    return kind == other.kind && value == other.value && bytes == other.bytes
        && failure == other.failure;
}

CloneProtocol::CloneProtocol(const RadioProfile& profile)
    : m_profile(&profile)
{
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

CloneActions CloneProtocol::Start(CloneDirection direction, const MemoryImage& image)
{
    m_direction = direction;
    m_image = image;
    m_phase = Phase::kHandshake;
    m_block = 1;
    m_awaiting = false;
    m_handshakeReadArmed = false;
    m_wrongHandshakeByte = -1;
    m_rejection.reset();
    m_received.clear();
    m_enquiryReply.clear();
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
        return Fail(CloneFailure::kBlockRejected, *m_rejection);
    if (!m_awaiting)
        return {};
    switch (m_phase) {
    case Phase::kHandshake:
    case Phase::kEnquiry:
    case Phase::kBlocks:
        return FailByTimeout();
    default:
        return {};
    }
}

CloneActions CloneProtocol::OnPortError(const Error& error)
{
    return IsActive() ? Fail(CloneFailure::kPort, error) : CloneActions {};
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
        request.assign(m_profile->clone.handshake.begin(), m_profile->clone.handshake.end());
        break;
    case Phase::kEnquiry:
        request = { kEnquiryByte };
        break;
    default: {
        if (m_direction == CloneDirection::kWrite) {
            request = BuildWriteFrame();
            break;
        }
        const std::size_t address = CloneBlockAddress(m_profile->clone, m_block);
        request = { kReadRequestByte, static_cast<std::uint8_t>(address >> 8),
            static_cast<std::uint8_t>(address & 0xFF),
            static_cast<std::uint8_t>(m_profile->clone.blockSize) };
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
    const CloneLayout& clone = m_profile->clone;
    const std::size_t address = CloneBlockAddress(clone, m_block);
    CloneBytes frame;
    frame.reserve(BlockFrameSize());
    for (const std::size_t header :
        { std::size_t { kBlockDataByte }, address >> 8, address & 0xFF, clone.blockSize })
        frame.push_back(static_cast<std::uint8_t>(header));
    if (m_block == 1) {
        frame.insert(frame.end(), clone.firstWriteBlock.begin(), clone.firstWriteBlock.end());
    } else {
        const auto data = m_image.begin() + static_cast<long>(address);
        frame.insert(frame.end(), data, data + static_cast<long>(clone.blockSize));
    }
    return frame;
}

std::size_t CloneProtocol::BlockFrameSize() const
{
    return kBlockHeaderSize + m_profile->clone.blockSize;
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
        m_enquiryReply.assign(m_received.begin(), m_received.begin() + kEnquiryReplySize);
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

    const std::size_t address = CloneBlockAddress(m_profile->clone, m_block);
    if (m_direction == CloneDirection::kWrite) {
        if (m_received.empty())
            return {};
        const std::uint8_t answer = m_received.front();
        m_received.erase(m_received.begin());
        if (answer != kAckByte)
            m_rejection = Error { ErrorCode::kCloneBlockRefused,
                { HexText(address, 4), ByteText(answer), ByteText(kAckByte) } };
        return JudgeBlockReply(answer == kAckByte);
    }
    const std::size_t frameSize = BlockFrameSize();
    if (m_received.size() < frameSize)
        return {};
    const std::uint8_t first = m_received.front();
    // The data is stored before the answer is judged; a read copies the
    // working image out only when the whole exchange has completed.
    const auto frame = m_received.begin();
    std::copy(frame + static_cast<long>(kBlockHeaderSize), frame + static_cast<long>(frameSize),
        m_image.begin() + static_cast<long>(address));
    m_received.erase(frame, frame + static_cast<long>(frameSize));
    if (first != kBlockDataByte)
        m_rejection = Error { ErrorCode::kCloneBlockAnswerWrong,
            { HexText(address, 4), ByteText(first), ByteText(kBlockDataByte) } };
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
    if (m_block > m_profile->clone.blockCount) {
        m_phase = Phase::kEnd;
        actions.push_back(Simple(CloneAction::Kind::kArmStepTimer, kEndDelayMs));
    } else {
        actions.push_back(Simple(CloneAction::Kind::kArmStepTimer, kNextBlockDelayMs));
    }
    return actions;
}

CloneActions CloneProtocol::FailByTimeout()
{
    const std::string got = std::to_string(m_received.size());
    const bool nothing = m_received.empty();
    switch (m_phase) {
    case Phase::kHandshake:
        if (m_wrongHandshakeByte >= 0)
            return Fail(CloneFailure::kHandshake,
                { ErrorCode::kCloneHandshakeWrong,
                    { ByteText(static_cast<std::size_t>(m_wrongHandshakeByte)),
                        ByteText(kAckByte) } });
        return Fail(CloneFailure::kHandshake, { ErrorCode::kCloneHandshakeUnanswered, {} });
    case Phase::kEnquiry:
        if (nothing)
            return Fail(CloneFailure::kEnquiry, { ErrorCode::kCloneEnquiryUnanswered, {} });
        m_enquiryReply = m_received;
        return Fail(CloneFailure::kEnquiry,
            { ErrorCode::kCloneEnquiryShort, { got, std::to_string(kEnquiryReplySize) } });
    default: {
        const std::string block = HexText(CloneBlockAddress(m_profile->clone, m_block), 4);
        if (nothing)
            return Fail(
                CloneFailure::kBlockTimeout, { ErrorCode::kCloneBlockUnanswered, { block } });
        return Fail(CloneFailure::kBlockTimeout,
            { ErrorCode::kCloneBlockShort, { block, got, std::to_string(BlockFrameSize()) } });
    }
    }
}

CloneActions CloneProtocol::Fail(CloneFailure kind, Error error)
{
    m_phase = Phase::kFailed;
    m_awaiting = false;
    m_handshakeReadArmed = false;
    m_received.clear();
    CloneAction failed;
    failed.kind = CloneAction::Kind::kFailed;
    failed.failure = CloneError { kind, std::move(error) };
    return { Simple(CloneAction::Kind::kStopStepTimer),
        Simple(CloneAction::Kind::kStopFailureTimer), std::move(failed) };
}
