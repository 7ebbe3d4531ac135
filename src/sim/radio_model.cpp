/*
 * Simulates the radio's side of the clone protocol as a byte-driven state machine. Feed appends
 * input to m_pending and consumes every complete message it can. It keeps an incomplete handshake
 * or frame for the next call and drops bytes that fit nowhere. The Answer methods move the state
 * from idle to greeted to session and build the Reply values. Each consults TakeFault, which
 * removes a matching fault so it acts only once. ParseRadioFault turns command text into
 * RadioFault values checked against the profile's block count.
 */
#include "radio_model.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::uint8_t kAck = 0x06;
constexpr std::uint8_t kNak = 0x15;
constexpr std::uint8_t kEnquiry = 0x02;
constexpr std::uint8_t kRead = 0x52;
constexpr std::uint8_t kWrite = 0x57;
constexpr std::uint8_t kEnd = 0x45;
constexpr std::size_t kHeaderSize = 4;
// The radio's identification, sent in answer to the enquiry.
const RadioBytes kIdentity { 'Z', 'Q', '6', '1', '4' };
const RadioBytes kNoise { 0x00, 0x33, 0xFF };

// Maps a fault's command name to its kind; takesBlock says whether a ':N' suffix is allowed.
struct FaultName {
    const char* name;
    RadioFault::Kind kind;
    bool takesBlock;
};

constexpr FaultName kFaultNames[] = {
    { "no-handshake", RadioFault::Kind::kNoHandshake, false },
    { "bad-handshake", RadioFault::Kind::kBadHandshake, false },
    { "short-enquiry", RadioFault::Kind::kShortEnquiry, false },
    { "bad-block", RadioFault::Kind::kBadBlock, true },
    { "no-block", RadioFault::Kind::kNoBlock, true },
    { "garbage", RadioFault::Kind::kGarbage, true },
    { "hangup", RadioFault::Kind::kHangUp, true },
    { "dup-reply", RadioFault::Kind::kDuplicateReply, true },
    { "stray-ack", RadioFault::Kind::kStrayAck, true },
    { "corrupt-block", RadioFault::Kind::kCorruptBlock, true },
};

// Reads the block address from the frame's second and third bytes, high byte first: 01 20 gives
// 288.
std::size_t BlockAddress(const RadioBytes& frame)
{
    return static_cast<std::size_t>(frame[1]) << 8 | frame[2];
}

} // namespace

std::optional<RadioFault> ParseRadioFault(
    const RadioProfile& profile, const std::string& text, std::string& error)
{
    // Only text before the first colon is the name; without a colon the fault keeps its default
    // block 1.
    const std::size_t colon = text.find(':');
    const std::string name = text.substr(0, colon);
    for (const FaultName& known : kFaultNames) {
        if (name != known.name)
            continue;
        RadioFault fault;
        fault.kind = known.kind;
        if (colon == std::string::npos)
            return fault;
        const std::string number = text.substr(colon + 1);
        // Handshake and enquiry faults reject any number.
        if (!known.takesBlock) {
            error = "fault '" + name + "' takes no block number";
            return std::nullopt;
        }
        char* end = nullptr;
        const long block = std::strtol(number.c_str(), &end, 10);
        const int blockCount = profile.clone.blockCount;
        // The number must be non-empty, fully consumed by strtol and within 1 to the profile's
        // block count, so 'no-block:3x' and 'garbage:' both fail.
        if (number.empty() || *end != '\0' || block < 1 || block > blockCount) {
            error
                = "fault '" + text + "': the block number must be 1-" + std::to_string(blockCount);
            return std::nullopt;
        }
        fault.block = static_cast<int>(block);
        return fault;
    }
    error = "unknown fault '" + name + "'";
    return std::nullopt;
}

const char* RadioFaultHelp()
{
    return "    no-handshake     leave the handshake unanswered\n"
           "    bad-handshake    answer the handshake with 15 instead of 06\n"
           "    short-enquiry    answer the enquiry with four bytes instead of five\n"
           "    bad-block[:N]    answer block N with a wrong first byte (52 to a read, 15 to a "
           "write)\n"
           "    no-block[:N]     leave block N unanswered\n"
           "    garbage[:N]      send noise bytes before the answer to block N\n"
           "    hangup[:N]       close the line after answering block N; a new device takes its\n"
           "                     place 0.3 s later (zq614 simulate)\n"
           "    dup-reply[:N]    answer block N twice at once\n"
           "    stray-ack[:N]    send one extra 06 after the answer to block N\n"
           "    corrupt-block[:N] flip a bit of block N's first data byte, in the answer to a "
           "read\n"
           "                     or as a write stores it\n"
           "    N is 1-49 and defaults to 1; each fault acts once, so a retry succeeds.\n";
}

RadioModel::RadioModel(
    const RadioProfile& profile, const MemoryImage& memory, std::vector<RadioFault> faults)
    : m_profile(&profile)
    , m_memory(memory)
    , m_faults(std::move(faults))
{
}

// Removes the first fault of this kind whose block matches, or of any block when block is 0. Each
// listed fault therefore fires once, and listing the same fault twice makes it fire on two
// occasions.
bool RadioModel::TakeFault(RadioFault::Kind kind, int block)
{
    const auto found = std::find_if(m_faults.begin(), m_faults.end(), [&](const RadioFault& fault) {
        return fault.kind == kind && (block == 0 || fault.block == block);
    });
    if (found == m_faults.end())
        return false;
    m_faults.erase(found);
    return true;
}

std::vector<RadioModel::Reply> RadioModel::Feed(const std::uint8_t* data, std::size_t size)
{
    // Unused bytes from earlier calls stay in m_pending, so a message split across calls is
    // rescanned from its start.
    m_pending.insert(m_pending.end(), data, data + size);
    const ConstSpan<std::uint8_t>& handshake = m_profile->clone.handshake;
    std::vector<Reply> replies;
    std::size_t used = 0;
    auto available = [&] { return m_pending.size() - used; };
    while (available() > 0) {
        const std::uint8_t first = m_pending[used];
        // The handshake starts a session from any state.
        if (first == handshake[0]) {
            // Compares only what has arrived. A mismatch drops one byte and rescans from the next.
            // A correct but incomplete prefix, such as 3 bytes of a 7-byte handshake, stops the
            // scan and waits for more input.
            const std::size_t compared = std::min(available(), handshake.size);
            if (!std::equal(handshake.begin(), handshake.begin() + compared,
                    m_pending.begin() + static_cast<long>(used))) {
                ++used;
                continue;
            }
            if (compared < handshake.size)
                break;
            used += handshake.size;
            AnswerHandshake(replies);
            continue;
        }
        // The enquiry counts only right after a successful handshake.
        if (m_state == State::kGreeted && first == kEnquiry) {
            ++used;
            AnswerEnquiry(replies);
            continue;
        }
        // The end byte returns to idle from greeted or session, but only an end inside a session
        // is counted.
        if (m_state != State::kIdle && first == kEnd) {
            ++used;
            if (m_state == State::kSession)
                ++m_endedSessions;
            m_state = State::kIdle;
            continue;
        }
        if (m_state == State::kSession && (first == kRead || first == kWrite)) {
            // A read frame is the 4-byte header alone; a write adds one block of data. An
            // incomplete frame waits for the next Feed.
            const std::size_t frameSize
                = first == kRead ? kHeaderSize : kHeaderSize + m_profile->clone.blockSize;
            if (available() < frameSize)
                break;
            const RadioBytes frame(m_pending.begin() + static_cast<long>(used),
                m_pending.begin() + static_cast<long>(used + frameSize));
            used += frameSize;
            AnswerBlock(frame, replies);
            continue;
        }
        ++used; // noise
    }
    // Consumed bytes are erased once, after the scan, leaving just the incomplete tail.
    m_pending.erase(m_pending.begin(), m_pending.begin() + static_cast<long>(used));
    return replies;
}

void RadioModel::AnswerHandshake(std::vector<Reply>& replies)
{
    // The state drops to idle first, so even a faulted handshake abandons any session in progress.
    m_state = State::kIdle;
    if (TakeFault(RadioFault::Kind::kNoHandshake))
        return;
    if (TakeFault(RadioFault::Kind::kBadHandshake)) {
        replies.push_back({ { kNak }, m_profile->clone.handshake.size, false });
        return;
    }
    m_state = State::kGreeted;
    replies.push_back({ { kAck }, m_profile->clone.handshake.size, false });
}

void RadioModel::AnswerEnquiry(std::vector<Reply>& replies)
{
    m_state = State::kSession;
    // Block numbers used to match faults restart with each session.
    m_block = 0;
    RadioBytes identity = kIdentity;
    if (TakeFault(RadioFault::Kind::kShortEnquiry))
        identity.pop_back();
    // A request size of 1 covers the single enquiry byte, for PtyRadio's line-time emulation.
    replies.push_back({ identity, 1, false });
}

void RadioModel::AnswerBlock(const RadioBytes& request, std::vector<Reply>& replies)
{
    const std::size_t address = BlockAddress(request);
    const std::size_t blockSize = m_profile->clone.blockSize;
    // Such requests get no answer and do not advance the block count.
    if (static_cast<std::size_t>(request[3]) != blockSize || address + blockSize > m_memory.size())
        return; // not a block the radio has
    const int block = ++m_block;
    // An unanswered block returns before the other faults for this number are taken.
    if (TakeFault(RadioFault::Kind::kNoBlock, block))
        return;
    const bool bad = TakeFault(RadioFault::Kind::kBadBlock, block);
    const std::uint8_t flip = TakeFault(RadioFault::Kind::kCorruptBlock, block) ? 0x01 : 0x00;
    Reply reply { {}, request.size(), false };
    if (TakeFault(RadioFault::Kind::kGarbage, block))
        reply.bytes = kNoise;
    if (request[0] == kRead) {
        reply.bytes.insert(
            reply.bytes.end(), { bad ? kRead : kWrite, request[1], request[2], request[3] });
        reply.bytes.insert(reply.bytes.end(), m_memory.begin() + static_cast<long>(address),
            m_memory.begin() + static_cast<long>(address + blockSize));
        // The first data byte sits blockSize bytes from the end, past any noise. With 16-byte
        // blocks and 3 noise bytes, the reply has 23 bytes and the flip hits index 7.
        reply.bytes[reply.bytes.size() - blockSize] ^= flip;
    } else {
        // A bad write leaves memory untouched and is refused with kNak.
        if (!bad) {
            std::copy(request.begin() + kHeaderSize, request.end(),
                m_memory.begin() + static_cast<long>(address));
            m_memory[address] ^= flip;
        }
        reply.bytes.push_back(bad ? kNak : kAck);
    }
    // Duplication repeats the whole reply, noise included; a stray kAck then follows both copies.
    if (TakeFault(RadioFault::Kind::kDuplicateReply, block)) {
        const RadioBytes once = reply.bytes;
        reply.bytes.insert(reply.bytes.end(), once.begin(), once.end());
    }
    if (TakeFault(RadioFault::Kind::kStrayAck, block))
        reply.bytes.push_back(kAck);
    reply.hangUp = TakeFault(RadioFault::Kind::kHangUp, block);
    replies.push_back(std::move(reply));
}
