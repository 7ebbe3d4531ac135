// The radio's side of the clone exchange, without I/O: it takes the bytes the
// program sends, split or run together in any way, and answers as the radio
// that a profile describes does, with the faults it has been asked to show.
// With the ZQ-614's profile:
//
//   "KVDA463"          -> 06                     (any time: starts a session)
//   02                 -> five bytes             (after the handshake)
//   52 AH AL 10        -> 57 AH AL 10 D0..D15    (after the enquiry)
//   57 AH AL 10 D0..D15 -> 06, the block stored
//   45                 -> nothing; the session ends and the next may start
// Bytes that fit nowhere are dropped.
#pragma once

#include "core/memory_image.h"
#include "core/radio_profile.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

using RadioBytes = std::vector<std::uint8_t>;

struct RadioFault {
    enum class Kind {
        kNoHandshake, // the handshake goes unanswered
        kBadHandshake, // the handshake is answered with 15
        kShortEnquiry, // the enquiry is answered with four bytes
        kBadBlock, // block N is answered with a wrong first byte
        kNoBlock, // block N goes unanswered
        kGarbage, // noise comes before the answer to block N
        kHangUp, // the line goes dead after the answer to block N
        kDuplicateReply, // block N is answered twice at once
        kStrayAck, // one extra 06 follows the answer to block N
        kCorruptBlock, // block N's first data byte has a bit flipped, in a read's
                       // answer or as a write stores it
    };
    Kind kind = Kind::kNoHandshake;
    int block = 1; // N, counted from 1 in each session
};

// Parses "KIND" or "KIND:N" (see RadioFaultHelp), N a block of `profile`.
// Empty, with `error` set, when the text is not a fault.
std::optional<RadioFault> ParseRadioFault(
    const RadioProfile& profile, const std::string& text, std::string& error);

// One line per fault kind, for the command's help.
const char* RadioFaultHelp();

class RadioModel {
public:
    struct Reply {
        RadioBytes bytes;
        std::size_t requestSize = 0; // bytes of the request it answers
        bool hangUp = false; // the line goes dead once it has been sent
    };

    // A radio of `profile` (which must outlive the model) holding `memory`.
    // Each fault acts once, at its first chance; a retry then succeeds.
    RadioModel(const RadioProfile& profile, const MemoryImage& memory,
        std::vector<RadioFault> faults = {});

    // Takes bytes from the program and returns the answers now due, in order.
    std::vector<Reply> Feed(const std::uint8_t* data, std::size_t size);

    const MemoryImage& Memory() const { return m_memory; }
    // Sessions that ended with the end byte.
    int EndedSessions() const { return m_endedSessions; }

private:
    enum class State { kIdle, kGreeted, kSession };

    bool TakeFault(RadioFault::Kind kind, int block = 0);
    void AnswerHandshake(std::vector<Reply>& replies);
    void AnswerEnquiry(std::vector<Reply>& replies);
    void AnswerBlock(const RadioBytes& request, std::vector<Reply>& replies);

    const RadioProfile* m_profile;
    MemoryImage m_memory;
    std::vector<RadioFault> m_faults;
    State m_state = State::kIdle;
    int m_block = 0;
    int m_endedSessions = 0;
    RadioBytes m_pending;
};
