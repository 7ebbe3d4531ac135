// Why a transfer with the radio failed, told so that the user knows what to
// do: silence, an answer from something that is not this radio, a radio
// that stopped answering midway, a port that went away, or a verification
// that found other bytes. The clone dialog's question in both front ends and
// the command line's error say it in these words.
#pragma once

#include "core/language.h"
#include "core/radio_profile.h"
#include "link/clone_protocol.h"

#include <string>
#include <vector>

// Where a transfer ran: the port as messages name it, and the chip of its
// USB adapter ("WCH CH340"), empty where the port is no USB adapter.
struct LinkPlace {
    std::string port;
    std::string chip;
};

enum class LinkFault {
    kSilent, // nothing answered the handshake
    kForeign, // something answered, but not as this radio does
    kStopped, // the radio stopped answering, or answered wrongly, midway
    kPortLost, // the port failed during the transfer
    kDiffers, // the verification found other bytes
};

LinkFault FaultOf(const CloneError& failure);

// The failure and what to do, one paragraph or checklist item per line.
std::vector<std::string> DiagnosisLines(const CloneError& failure, CloneDirection direction,
    const LinkPlace& place, const RadioProfile& profile, Language language);

// The lines of DiagnosisLines, one per line of text.
std::string DiagnosisText(const CloneError& failure, CloneDirection direction,
    const LinkPlace& place, const RadioProfile& profile, Language language);
