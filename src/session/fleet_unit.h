// One radio of a fleet (a unit), the same for the command line, the window
// and the page: its memory is read (and kept as a backup), compared with the
// programming, and written only when it differs, with the programming merged
// onto the radio's own memory so that its uninterpreted bytes stay its own;
// then verified by reading it back unless verification is off. An audit only
// reads and compares. A radio that does not answer its handshake is tried
// again for about 5 seconds of attempts before the unit fails.
//
// The unit is fed with the ends of its transfers and answers with the steps
// its driver takes; the driver owns the port, the transfers and the files.
#pragma once

#include "core/language.h"
#include "core/memory_image.h"
#include "core/radio_profile.h"
#include "link/clone_protocol.h"
#include "session/link_diagnosis.h"

#include <optional>
#include <string>
#include <vector>

enum class FleetResult { kWritten, kSame, kFailed, kMatches, kDiffers };

// "written", "same", "failed", "matches", "differs": the log's words.
const char* FleetResultName(FleetResult result);

// What the log records of a unit once it has ended.
struct FleetUnitReport {
    FleetResult result = FleetResult::kFailed;
    int changes = 0; // differences between what the radio held and the programming
    bool verified = false; // a read-back matched what was written
    CloneBytes identity; // the radio's enquiry reply
    std::string detail; // the failure in words, with what to do; empty otherwise
};

struct FleetStep {
    enum class Kind {
        kRead, // read the radio's memory: ReadEnded
        kKeepBackup, // keep `image`, what the radio held, as the unit's backup
        kWrite, // write `image`, verified when `verify`: WriteEnded
        kFinish, // the unit has ended: Report() says how
    };
    Kind kind = Kind::kRead;
    MemoryImage image {};
    bool verify = false;
};

using FleetSteps = std::vector<FleetStep>;

// Attempts of a silent radio's handshake go on within this window.
constexpr int kFleetHandshakeWindowMs = 5000;

class FleetUnit {
public:
    struct Options {
        bool audit = false; // read and compare only
        bool verify = true;
    };

    // `programming` is the document's image; `place` names the port in the
    // failures' words.
    FleetUnit(const RadioProfile& profile, const MemoryImage& programming, Options options,
        LinkPlace place, Language language);

    FleetSteps Start();
    // A read ended: `failure` when it failed, else `radio` holds the memory
    // it read; `identity` is the enquiry reply it got.
    FleetSteps ReadEnded(const std::optional<CloneError>& failure, const MemoryImage& radio,
        const CloneBytes& identity);
    FleetSteps WriteEnded(const std::optional<CloneError>& failure);

    const FleetUnitReport& Report() const { return m_report; }

private:
    FleetSteps Fail(const CloneError& failure, CloneDirection direction);
    FleetSteps Finish(FleetResult result);

    const RadioProfile& m_profile;
    const MemoryImage m_programming;
    const Options m_options;
    const LinkPlace m_place;
    const Language m_language;
    int m_handshakeWaitedMs = 0;
    FleetUnitReport m_report;
};
