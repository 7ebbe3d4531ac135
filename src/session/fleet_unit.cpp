#include "fleet_unit.h"

#include "core/programming_merge.h"
#include "core/shown_comparison.h"

#include <utility>

namespace {

// A silent handshake attempt takes the start delay and the reply timeout.
constexpr int kHandshakeAttemptMs = kStartDelayMs + kReplyTimeoutMs;

FleetStep Step(FleetStep::Kind kind, const MemoryImage& image = {}, bool verify = false)
{
    FleetStep step;
    step.kind = kind;
    step.image = image;
    step.verify = verify;
    return step;
}

} // namespace

const char* FleetResultName(FleetResult result)
{
    switch (result) {
    case FleetResult::kWritten:
        return "written";
    case FleetResult::kSame:
        return "same";
    case FleetResult::kMatches:
        return "matches";
    case FleetResult::kDiffers:
        return "differs";
    case FleetResult::kFailed:
        break;
    }
    return "failed";
}

FleetUnit::FleetUnit(const RadioProfile& profile, const MemoryImage& programming, Options options,
    LinkPlace place, Language language)
    : m_profile(profile)
    , m_programming(programming)
    , m_options(options)
    , m_place(std::move(place))
    , m_language(language)
{
}

FleetSteps FleetUnit::Start()
{
    m_handshakeWaitedMs = 0;
    m_report = {};
    return { Step(FleetStep::Kind::kRead) };
}

FleetSteps FleetUnit::ReadEnded(
    const std::optional<CloneError>& failure, const MemoryImage& radio, const CloneBytes& identity)
{
    if (!identity.empty())
        m_report.identity = identity;
    if (failure) {
        if (FaultOf(*failure) == LinkFault::kSilent) {
            m_handshakeWaitedMs += kHandshakeAttemptMs;
            if (m_handshakeWaitedMs < kFleetHandshakeWindowMs)
                return { Step(FleetStep::Kind::kRead) };
        }
        return Fail(*failure, CloneDirection::kRead);
    }
    FleetSteps steps { Step(FleetStep::Kind::kKeepBackup, radio) };
    // The changes the write makes, as the differences dialog counts them.
    m_report.changes = static_cast<int>(
        DifferenceRows(CompareShown(radio, m_programming, m_profile, m_language), m_language)
            .size());
    const bool same = m_report.changes == 0;
    if (m_options.audit) {
        const FleetSteps finish = Finish(same ? FleetResult::kMatches : FleetResult::kDiffers);
        steps.insert(steps.end(), finish.begin(), finish.end());
    } else if (same) {
        const FleetSteps finish = Finish(FleetResult::kSame);
        steps.insert(steps.end(), finish.begin(), finish.end());
    } else {
        steps.push_back(Step(FleetStep::Kind::kWrite,
            MergeProgramming(m_programming, radio, m_profile), m_options.verify));
    }
    return steps;
}

FleetSteps FleetUnit::WriteEnded(const std::optional<CloneError>& failure)
{
    if (failure)
        return Fail(*failure, CloneDirection::kWrite);
    m_report.verified = m_options.verify;
    return Finish(FleetResult::kWritten);
}

FleetSteps FleetUnit::Fail(const CloneError& failure, CloneDirection direction)
{
    for (const std::string& line :
        DiagnosisLines(failure, direction, m_place, m_profile, m_language))
        m_report.detail += (m_report.detail.empty() ? "" : " ") + line;
    return Finish(FleetResult::kFailed);
}

FleetSteps FleetUnit::Finish(FleetResult result)
{
    m_report.result = result;
    return { Step(FleetStep::Kind::kFinish) };
}
