// The port test: a read of the radio's memory that is kept nowhere, told
// step by step (the port, its adapter, opening it, the handshake, the
// enquiry's reply, the blocks) and ending with one verdict. `zq614 doctor`,
// the window's port dialog and the page's port dialog run it and show these
// lines.
#pragma once

#include "core/language.h"
#include "core/radio_profile.h"
#include "core/usb_chip.h"
#include "link/clone_protocol.h"
#include "session/link_diagnosis.h"

#include <optional>
#include <string>
#include <vector>

// What the test found.
struct CheckupFindings {
    std::string port; // as messages name it
    std::optional<UsbAdapter> adapter; // nothing for a port that is no USB adapter
    std::string openProblem; // why the port did not open, worded; empty when it opened
    int blocksRead = 0;
    double seconds = 0; // from the handshake to the last block
    CloneBytes enquiryReply;
    std::optional<CloneError> failure; // nothing when the read completed
};

struct CheckupReport {
    std::vector<std::string> lines; // the steps, then the verdict and its advice
    bool passed = false; // the radio answered completely
};

CheckupReport ReportCheckup(
    const CheckupFindings& findings, const RadioProfile& profile, Language language);

// "Adapter: WCH CH340 (USB 1a86:7523), serial number …", or that the port
// is no USB adapter: the report's line, and the port dialog's tooltip.
std::string AdapterLine(const std::optional<UsbAdapter>& adapter, Language language);

// The place a diagnosis names: the port and its adapter's chip.
LinkPlace PlaceOf(const std::string& port, const std::optional<UsbAdapter>& adapter);
