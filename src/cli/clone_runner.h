// What `zq614 read` and `zq614 write` share: naming the port, running one
// clone transfer on Qt's event loop with a progress bar, retries and a
// message that says what did not answer and what to check.
#pragma once

#include "core/memory_image.h"
#include "core/radio_profile.h"
#include "link/clone_protocol.h"
#include "link/serial_open.h"

#include <optional>
#include <string>

// The device of PORT: a number 1-20 names the device of that port, anything
// else is a device path (a bare name such as ttyUSB0 one under /dev). Empty, with `error` set, when
// it names none; `usage` tells whether the text itself was wrong.
std::optional<std::string> ResolvePortArgument(
    const std::string& text, std::string& error, bool& usage);

// Parses --retries N (0-99). Empty when the text is not such a number.
std::optional<int> ParseRetries(const std::string& text);

// One transfer as the command line asks for it.
struct CloneRun {
    std::string verb; // "read" or "write", for the messages
    std::string device;
    CloneDirection direction;
    int retries; // starts again up to this many times after a failure
    bool verify; // reads the radio once more and compares
};

// Runs the transfer with the radio of `profile`. A read fills the transferred
// ranges of `image` only when the transfer (and its verification) completes.
// Returns an exit code; failures are printed.
int RunCloneTransfer(const CloneRun& run, const RadioProfile& profile, MemoryImage& image);

// Why a port cannot be used, as the command line says it: in English.
std::string PortProblemText(const PortProblem& problem);
// The same, followed for a port that does not exist by the ports that do.
std::string OpenProblemText(const PortProblem& problem);

// Reads the radio on PORT (a port number or a device) into `image`, which
// keeps a new document's content outside the transferred ranges, for a verb
// that compares with what the radio holds. Returns an exit code; failures
// are printed.
int ReadRadio(const std::string& verb, const std::string& port, int retries, MemoryImage& image);
