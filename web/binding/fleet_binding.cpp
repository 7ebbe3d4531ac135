// Program Many Radios for the page: one radio on one port (the session's
// FleetUnit) fed with the ends of the transfers the page drives, and the
// fleet's log, file names and summary (session/fleet_log.h).
#include "bytes.h"
#include "page_transfer.h"

#include "session/fleet_controls.h"
#include "session/fleet_log.h"

#include <emscripten/bind.h>

using emscripten::val;

namespace {

// The local time the page passes: [year, month, day, hour, minute, second,
// minutes east of UTC].
LocalTime LocalTimeFrom(const val& fields)
{
    const std::vector<int> numbers = IntsFrom(fields);
    LocalTime time;
    if (numbers.size() < 7)
        return time;
    time.fields.tm_year = numbers[0] - 1900;
    time.fields.tm_mon = numbers[1] - 1;
    time.fields.tm_mday = numbers[2];
    time.fields.tm_hour = numbers[3];
    time.fields.tm_min = numbers[4];
    time.fields.tm_sec = numbers[5];
    time.utcOffsetSeconds = static_cast<long>(numbers[6]) * 60;
    return time;
}

const char* StepName(FleetStep::Kind kind)
{
    switch (kind) {
    case FleetStep::Kind::kRead:
        return "read";
    case FleetStep::Kind::kKeepBackup:
        return "keepBackup";
    case FleetStep::Kind::kWrite:
        return "write";
    case FleetStep::Kind::kFinish:
        break;
    }
    return "finish";
}

val StepsArray(const FleetSteps& steps)
{
    val list = val::array();
    for (const FleetStep& step : steps) {
        val object = val::object();
        object.set("kind", std::string(StepName(step.kind)));
        if (step.kind == FleetStep::Kind::kKeepBackup || step.kind == FleetStep::Kind::kWrite)
            object.set("image", ToUint8Array(step.image));
        object.set("verify", step.verify);
        list.call<void>("push", object);
    }
    return list;
}

std::string LogHeader() { return FleetLogHeader(); }

std::string LogName(const val& time) { return FleetLogName(LocalTimeFrom(time)); }

// "3 written, 1 same, 0 failed in 52.3 s" for the results' log words, in
// `language`.
std::string Summary(const val& results, bool audit, double seconds, const std::string& language)
{
    FleetTally tally;
    for (const std::string& name : emscripten::vecFromJSArray<std::string>(results))
        for (FleetResult result : { FleetResult::kWritten, FleetResult::kSame, FleetResult::kFailed,
                 FleetResult::kMatches, FleetResult::kDiffers })
            if (name == FleetResultName(result))
                tally.Count(result);
    return FleetSummary(tally, audit, seconds, LanguageFrom(language));
}

// What the dialog lets the user do at `stage` ("choosing", "running",
// "betweenRounds"): { choose, verify, start, nextRound, finish }.
val Controls(const std::string& stage, int chosenPorts, bool logNamed, bool audit)
{
    const FleetStage which = stage == "running" ? FleetStage::kRunning
        : stage == "betweenRounds"              ? FleetStage::kBetweenRounds
                                                : FleetStage::kChoosing;
    const FleetControls controls = ControlsOf(which, chosenPorts, logNamed, audit);
    val object = val::object();
    object.set("choose", controls.choose);
    object.set("verify", controls.verify);
    object.set("start", controls.start);
    object.set("nextRound", controls.nextRound);
    object.set("finish", controls.finish);
    return object;
}

} // namespace

class PageFleetUnit {
public:
    // `programming` is the document's image; `port` and `chip` name the
    // port in the failures' words.
    PageFleetUnit(const val& programming, bool audit, bool verify, const std::string& port,
        const std::string& chip, const std::string& language)
        : m_unit(kZq614, ImageFrom(programming).value_or(DefaultImage()), { audit, verify },
            { port, chip }, LanguageFrom(language))
        , m_language(LanguageFrom(language))
    {
    }

    // The steps the page takes: [{ kind: 'read' | 'keepBackup' | 'write' |
    // 'finish', image (keepBackup, write), verify }].
    val Start() { return StepsArray(m_unit.Start()); }

    // The read `transfer` ended, `completed` or not.
    val ReadEnded(const PageTransfer* transfer, bool completed)
    {
        const std::optional<MemoryImage> radio = ImageFrom(transfer->Image());
        return StepsArray(m_unit.ReadEnded(completed ? std::nullopt : transfer->LastFailure(),
            radio.value_or(DefaultImage()), transfer->EnquiryReply()));
    }

    val WriteEnded(const PageTransfer* transfer, bool completed)
    {
        return StepsArray(m_unit.WriteEnded(completed ? std::nullopt : transfer->LastFailure()));
    }

    // The unit failed outside its transfers: the port did not open, or the
    // backup could not be kept; `detail` says why and what to do.
    void Fail(const std::string& detail) { m_failure = detail; }

    // { result (the log's word), resultText, changes, verified, identity,
    // detail } once the unit has ended.
    val Report() const
    {
        const FleetUnitReport report = Ended();
        val object = val::object();
        object.set("result", std::string(FleetResultName(report.result)));
        object.set("resultText", FleetResultText(report.result, m_language));
        object.set("changes", report.changes);
        object.set("verified", report.verified);
        object.set("identity", HexIdentity(report.identity));
        object.set("detail", report.detail);
        return object;
    }

    // The unit's log line: unit number `unit`, ended at `ended` (a local
    // time as LocalTimeFrom takes it), its backup's name.
    std::string LogLine(int unit, const std::string& port, double seconds,
        const std::string& backup, const val& ended) const
    {
        return FleetLogLine({ LocalTimeFrom(ended), port, unit, Ended(), seconds, backup });
    }

private:
    FleetUnitReport Ended() const
    {
        FleetUnitReport report = m_unit.Report();
        if (!m_failure.empty()) {
            report.result = FleetResult::kFailed;
            report.detail = m_failure;
        }
        return report;
    }

    FleetUnit m_unit;
    Language m_language;
    std::string m_failure;
};

EMSCRIPTEN_BINDINGS(zq614_fleet)
{
    emscripten::class_<PageFleetUnit>("FleetUnit")
        .constructor<const val&, bool, bool, const std::string&, const std::string&,
            const std::string&>()
        .function("start", &PageFleetUnit::Start)
        .function("readEnded", &PageFleetUnit::ReadEnded, emscripten::allow_raw_pointers())
        .function("writeEnded", &PageFleetUnit::WriteEnded, emscripten::allow_raw_pointers())
        .function("report", &PageFleetUnit::Report)
        .function("fail", &PageFleetUnit::Fail)
        .function("logLine", &PageFleetUnit::LogLine);
    emscripten::function("fleetLogHeader", &LogHeader);
    emscripten::function("fleetLogName", &LogName);
    emscripten::function("fleetSummary", &Summary);
    emscripten::function("fleetControls", &Controls);
}
