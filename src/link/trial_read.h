// The port test's read: the radio's memory read once through `device`, kept
// nowhere, and how far it got. `zq614 doctor` and the window's port dialog
// run it; the session's ReportCheckup words what it found.
#pragma once

#include "link/clone_protocol.h"
#include "link/serial_open.h"

#include <QString>

#include <functional>
#include <optional>

struct TrialRead {
    PortProblem openProblem; // why the port did not open; nothing was sent then
    int blocksRead = 0;
    double seconds = 0; // from the start of the read to its end
    CloneBytes enquiryReply;
    std::optional<CloneError> failure; // nothing when the read completed
};

// Opens `device` with the clone line of `profile`, reads once (no retry, no
// verification) on Qt's event loop and closes the port, sending the end
// byte after a failure. `progress`, when given, is told the blocks done.
TrialRead RunTrialRead(const QString& device, const RadioProfile& profile,
    const std::function<void(int blocks)>& progress = {});
