// The clone exchange for the page: the transfer, verified when asked, which
// the page drives with its port and the browser's timers, the clone dialog's
// flow, and the virtual radio, which answers it inside the page when there is
// no radio.
#include "bytes.h"
#include "page_transfer.h"

#include "session/clone_flow.h"
#include "sim/radio_model.h"

#include <emscripten/bind.h>

using emscripten::val;

namespace {

const char* ActionName(CloneAction::Kind kind)
{
    switch (kind) {
    case CloneAction::Kind::kDiscardInput:
        return "discardInput";
    case CloneAction::Kind::kSend:
        return "send";
    case CloneAction::Kind::kArmStepTimer:
        return "armStep";
    case CloneAction::Kind::kStopStepTimer:
        return "stopStep";
    case CloneAction::Kind::kArmFailureTimer:
        return "armFailure";
    case CloneAction::Kind::kStopFailureTimer:
        return "stopFailure";
    case CloneAction::Kind::kProgress:
        return "progress";
    case CloneAction::Kind::kVerifying:
        return "verifying";
    case CloneAction::Kind::kCompleted:
        return "completed";
    case CloneAction::Kind::kFailed:
        break;
    }
    return "failed";
}

val ActionsArray(const CloneActions& actions)
{
    val array = val::array();
    for (const CloneAction& action : actions) {
        val object = val::object();
        object.set("kind", std::string(ActionName(action.kind)));
        object.set("value", action.value);
        if (action.kind == CloneAction::Kind::kSend)
            object.set("bytes", ToUint8Array(action.bytes));
        array.call<void>("push", object);
    }
    return array;
}

const char* StepName(CloneStep::Kind kind)
{
    switch (kind) {
    case CloneStep::Kind::kSetButtons:
        return "setButtons";
    case CloneStep::Kind::kFocus:
        return "focus";
    case CloneStep::Kind::kOpenPort:
        return "openPort";
    case CloneStep::Kind::kShowPortProblem:
        return "showPortProblem";
    case CloneStep::Kind::kStartTransfer:
        return "startTransfer";
    case CloneStep::Kind::kShowProgress:
        return "showProgress";
    case CloneStep::Kind::kShowVerifying:
        return "showVerifying";
    case CloneStep::Kind::kTakeImage:
        return "takeImage";
    case CloneStep::Kind::kKeepRadioImage:
        return "keepRadioImage";
    case CloneStep::Kind::kConfirmWrite:
        return "confirmWrite";
    case CloneStep::Kind::kClosePort:
        return "closePort";
    case CloneStep::Kind::kPause:
        return "pause";
    case CloneStep::Kind::kAskRetry:
        return "askRetry";
    case CloneStep::Kind::kCancelTransfer:
        return "cancelTransfer";
    case CloneStep::Kind::kReopenLostPort:
        return "reopenLostPort";
    case CloneStep::Kind::kShowCompletion:
        return "showCompletion";
    case CloneStep::Kind::kClose:
        break;
    }
    return "close";
}

val StepsArray(const CloneSteps& steps)
{
    val array = val::array();
    for (const CloneStep& step : steps) {
        val object = val::object();
        object.set("kind", std::string(StepName(step.kind)));
        object.set("value", step.value);
        object.set("title", step.title);
        object.set("text", step.text);
        object.set("okEnabled", step.okEnabled);
        object.set("cancelEnabled", step.cancelEnabled);
        object.set("focus", std::string(step.focus == CloneStep::Focus::kOk ? "ok" : "cancel"));
        object.set("completed", step.completed);
        object.set(
            "direction", std::string(step.direction == CloneDirection::kWrite ? "write" : "read"));
        object.set("verify", step.verify);
        array.call<void>("push", object);
    }
    return array;
}

CloneDirection DirectionFrom(const std::string& name)
{
    return name == "write" ? CloneDirection::kWrite : CloneDirection::kRead;
}

} // namespace

val PageTransfer::Start(const std::string& direction, const val& image, bool verify)
{
    const std::optional<MemoryImage> start = ImageFrom(image);
    if (!start)
        return val::array();
    return ActionsArray(m_transfer.Start(DirectionFrom(direction), *start, verify));
}

val PageTransfer::Received(const val& bytes)
{
    const std::vector<std::uint8_t> data = BytesFrom(bytes);
    return ActionsArray(m_transfer.OnReceived(data.data(), data.size()));
}

val PageTransfer::StepTimer() { return ActionsArray(m_transfer.OnStepTimer()); }

val PageTransfer::FailureTimer() { return ActionsArray(m_transfer.OnFailureTimer()); }

val PageTransfer::PortError()
{
    return ActionsArray(m_transfer.OnPortError({ ErrorCode::kClonePortStopped, {} }));
}

val PageTransfer::Cancel() { return ActionsArray(m_transfer.Cancel()); }

val PageTransfer::Image() const { return ToUint8Array(m_transfer.Image()); }

// The clone dialog's flow: the dialog's events in, the steps its view takes
// out.
class PageCloneFlow {
public:
    PageCloneFlow(const std::string& direction, bool verify, bool showChangesFirst,
        const std::string& language)
        : m_flow(kZq614, DirectionFrom(direction), verify, showChangesFirst, LanguageFrom(language))
    {
    }

    std::string Caption() const { return m_flow.Caption(); }
    int TotalBlocks() const { return m_flow.TotalBlocks(); }
    val OkChosen() { return StepsArray(m_flow.OkChosen()); }
    // `port` as messages name it, `chip` its adapter's ("" when unknown).
    val PortOpened(const std::string& port, const std::string& chip)
    {
        return StepsArray(m_flow.PortOpened({ port, chip }));
    }
    val PortFailed() { return StepsArray(m_flow.PortFailed()); }
    val Progress(int blocks) const { return StepsArray(m_flow.Progress(blocks)); }
    val Verifying() const { return StepsArray(m_flow.Verifying()); }
    val TransferCompleted() { return StepsArray(m_flow.TransferCompleted()); }
    val TransferFailed(const PageTransfer& transfer)
    {
        if (!transfer.LastFailure())
            return val::array();
        return StepsArray(m_flow.TransferFailed(*transfer.LastFailure()));
    }
    val Answered(bool retry) { return StepsArray(m_flow.Answered(retry)); }
    val ConfirmAnswered(bool write) { return StepsArray(m_flow.ConfirmAnswered(write)); }
    val CompletionShown() { return StepsArray(m_flow.CompletionShown()); }
    val CloseAsked() { return StepsArray(m_flow.CloseAsked()); }

private:
    CloneFlow m_flow;
};

// The virtual radio: its memory, and the faults it shows once each.
class PageRadio {
public:
    explicit PageRadio(const val& memory)
        : m_model(kZq614, ImageFrom(memory).value_or(MemoryImage {}))
    {
    }

    // The faults of the next sessions, each "KIND" or "KIND:N", in place of
    // those before; the empty text when taken, otherwise why not.
    std::string SetFaults(const val& texts)
    {
        std::vector<RadioFault> faults;
        for (const std::string& text : emscripten::vecFromJSArray<std::string>(texts)) {
            std::string error;
            const std::optional<RadioFault> fault = ParseRadioFault(kZq614, text, error);
            if (!fault)
                return error.empty() ? "not a fault: " + text : error;
            faults.push_back(*fault);
        }
        m_model = RadioModel(kZq614, m_model.Memory(), faults);
        return {};
    }

    // The replies now due to the bytes the program sent, each with the
    // number of request bytes it answers and whether the line then drops.
    val Feed(const val& bytes)
    {
        const std::vector<std::uint8_t> data = BytesFrom(bytes);
        val replies = val::array();
        for (const RadioModel::Reply& reply : m_model.Feed(data.data(), data.size())) {
            val object = val::object();
            object.set("bytes", ToUint8Array(reply.bytes));
            object.set("hangUp", reply.hangUp);
            replies.call<void>("push", object);
        }
        return replies;
    }

    val Memory() const { return ToUint8Array(m_model.Memory()); }
    int EndedSessions() const { return m_model.EndedSessions(); }

private:
    RadioModel m_model;
};

EMSCRIPTEN_BINDINGS(zq614_clone)
{
    emscripten::class_<PageTransfer>("Transfer")
        .constructor<>()
        .function("start", &PageTransfer::Start)
        .function("received", &PageTransfer::Received)
        .function("stepTimer", &PageTransfer::StepTimer)
        .function("failureTimer", &PageTransfer::FailureTimer)
        .function("portError", &PageTransfer::PortError)
        .function("cancel", &PageTransfer::Cancel)
        .function("image", &PageTransfer::Image);
    emscripten::class_<PageCloneFlow>("CloneFlow")
        .constructor<std::string, bool, bool, std::string>()
        .function("caption", &PageCloneFlow::Caption)
        .function("totalBlocks", &PageCloneFlow::TotalBlocks)
        .function("okChosen", &PageCloneFlow::OkChosen)
        .function("portOpened", &PageCloneFlow::PortOpened)
        .function("portFailed", &PageCloneFlow::PortFailed)
        .function("progress", &PageCloneFlow::Progress)
        .function("verifying", &PageCloneFlow::Verifying)
        .function("transferCompleted", &PageCloneFlow::TransferCompleted)
        .function("transferFailed", &PageCloneFlow::TransferFailed)
        .function("answered", &PageCloneFlow::Answered)
        .function("confirmAnswered", &PageCloneFlow::ConfirmAnswered)
        .function("completionShown", &PageCloneFlow::CompletionShown)
        .function("closeAsked", &PageCloneFlow::CloseAsked);
    emscripten::class_<PageRadio>("VirtualRadio")
        .constructor<val>()
        .function("setFaults", &PageRadio::SetFaults)
        .function("feed", &PageRadio::Feed)
        .function("memory", &PageRadio::Memory)
        .function("endedSessions", &PageRadio::EndedSessions);
}
