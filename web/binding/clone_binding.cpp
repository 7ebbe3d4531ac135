// The clone exchange for the page: the transfer, verified when asked, which
// the page drives with its port and the browser's timers, and the virtual
// radio, which answers it inside the page when there is no radio.
#include "bytes.h"

#include "core/text_ids.h"
#include "core/texts.h"
#include "link/clone_transfer.h"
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
        if (action.kind == CloneAction::Kind::kFailed)
            object.set("reason", CloneErrorText(*action.failure, Language::kEnglish));
        array.call<void>("push", object);
    }
    return array;
}

} // namespace

// One transfer, read or write, verified or not; its events come in, the
// actions its driver must take go out.
class PageTransfer {
public:
    val Start(const std::string& direction, const val& image, bool verify)
    {
        const std::optional<MemoryImage> start = ImageFrom(image);
        if (!start)
            return val::array();
        m_direction = direction == "write" ? CloneDirection::kWrite : CloneDirection::kRead;
        return ActionsArray(m_transfer.Start(m_direction, *start, verify));
    }

    val Received(const val& bytes)
    {
        const std::vector<std::uint8_t> data = BytesFrom(bytes);
        return ActionsArray(m_transfer.OnReceived(data.data(), data.size()));
    }

    val StepTimer() { return ActionsArray(m_transfer.OnStepTimer()); }
    val FailureTimer() { return ActionsArray(m_transfer.OnFailureTimer()); }
    // The port stopped working (the browser's words are not shown).
    val PortError()
    {
        return ActionsArray(m_transfer.OnPortError({ ErrorCode::kClonePortStopped, {} }));
    }
    val Cancel() { return ActionsArray(m_transfer.Cancel()); }
    // 49 blocks, or 98 when verified: the progress runs through both passes.
    int TotalBlocks() const { return m_transfer.TotalBlocks(); }
    // After a completed read: the radio's blocks in the image it started from.
    val Image() const { return ToUint8Array(m_transfer.Image()); }

    // Why a verification failed, with the first address that differs, as the
    // window words it; the empty text when it did not.
    std::string Difference(const std::string& language) const
    {
        const std::optional<CloneDifference>& difference = m_transfer.Difference();
        if (!difference)
            return {};
        const int text
            = m_direction == CloneDirection::kWrite ? kTextWriteDiffers : kTextReadDiffers;
        return FormatText(text, LanguageFrom(language),
            { HexText(difference->found, 2), HexText(difference->address, 4),
                HexText(difference->expected, 2) });
    }

private:
    CloneTransfer m_transfer { kZq614 };
    CloneDirection m_direction = CloneDirection::kRead;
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
        .function("totalBlocks", &PageTransfer::TotalBlocks)
        .function("image", &PageTransfer::Image)
        .function("difference", &PageTransfer::Difference);
    emscripten::class_<PageRadio>("VirtualRadio")
        .constructor<val>()
        .function("setFaults", &PageRadio::SetFaults)
        .function("feed", &PageRadio::Feed)
        .function("memory", &PageRadio::Memory)
        .function("endedSessions", &PageRadio::EndedSessions);
}
