#include "clone_flow.h"

#include "core/text_ids.h"
#include "core/texts.h"

#include <algorithm>

namespace {

CloneStep Simple(CloneStep::Kind kind, int value = 0)
{
    CloneStep step {};
    step.kind = kind;
    step.value = value;
    return step;
}

CloneStep Buttons(bool ok, bool cancel)
{
    CloneStep step {};
    step.kind = CloneStep::Kind::kSetButtons;
    step.okEnabled = ok;
    step.cancelEnabled = cancel;
    return step;
}

CloneStep Focus(CloneStep::Focus focus)
{
    CloneStep step {};
    step.kind = CloneStep::Kind::kFocus;
    step.focus = focus;
    return step;
}

CloneStep Message(CloneStep::Kind kind, std::string title, std::string text)
{
    CloneStep step {};
    step.kind = kind;
    step.title = std::move(title);
    step.text = std::move(text);
    return step;
}

CloneStep Close(bool completed)
{
    CloneStep step {};
    step.kind = CloneStep::Kind::kClose;
    step.completed = completed;
    return step;
}

} // namespace

CloneFlow::CloneFlow(const RadioProfile& profile, CloneDirection direction, bool verify,
    bool showChangesFirst, Language language)
    : m_profile(profile)
    , m_direction(direction)
    , m_verify(verify)
    , m_totalBlocks(
          (1 + (verify ? 1 : 0) + (showChangesFirst && direction == CloneDirection::kWrite ? 1 : 0))
          * profile.clone.blockCount)
    , m_language(language)
    , m_readingFirst(showChangesFirst && direction == CloneDirection::kWrite)
{
}

CloneStep CloneFlow::StartStep() const
{
    CloneStep step = Simple(CloneStep::Kind::kStartTransfer, m_barStart);
    step.direction = m_readingFirst ? CloneDirection::kRead : m_direction;
    step.verify = !m_readingFirst && m_verify;
    return step;
}

std::string CloneFlow::Text(int base) const { return ::Text(base, m_language); }

std::string CloneFlow::Caption() const
{
    return Text(m_direction == CloneDirection::kRead ? kTextReadCaption : kTextWriteCaption);
}

bool CloneFlow::MayClose() const
{
    return m_state == State::kReady || m_state == State::kStopped || m_state == State::kClosed;
}

CloneSteps CloneFlow::OkChosen()
{
    if (m_state != State::kReady)
        return {};
    m_state = State::kOpening;
    return { Buttons(false, false), Simple(CloneStep::Kind::kOpenPort) };
}

CloneSteps CloneFlow::PortOpened(const LinkPlace& place)
{
    if (m_state != State::kOpening && m_state != State::kReopening)
        return {};
    m_place = place;
    m_state = State::kRunning;
    return { StartStep() };
}

CloneSteps CloneFlow::PortFailed()
{
    switch (m_state) {
    case State::kOpening:
        // Nothing was sent; the user may choose OK again or Cancel.
        m_state = State::kReady;
        return { Buttons(true, true), Simple(CloneStep::Kind::kShowPortProblem),
            Focus(CloneStep::Focus::kOk) };
    case State::kReopening:
        // The transfer is over without completing: the dialog may be closed.
        m_state = State::kStopped;
        return { Simple(CloneStep::Kind::kShowPortProblem), Buttons(false, true),
            Focus(CloneStep::Focus::kCancel) };
    default:
        return {};
    }
}

CloneSteps CloneFlow::Progress(int blocks) const
{
    if (m_state != State::kRunning)
        return {};
    return { Simple(CloneStep::Kind::kShowProgress, std::min(m_barStart + blocks, m_totalBlocks)) };
}

CloneSteps CloneFlow::Verifying() const
{
    if (m_state != State::kRunning)
        return {};
    return { Simple(CloneStep::Kind::kShowVerifying) };
}

CloneSteps CloneFlow::TransferCompleted()
{
    if (m_state != State::kRunning)
        return {};
    if (m_readingFirst) {
        // The port stays open while the user looks at the changes.
        m_readingFirst = false;
        m_barStart = m_profile.clone.blockCount;
        m_state = State::kConfirming;
        return { Simple(CloneStep::Kind::kKeepRadioImage), Simple(CloneStep::Kind::kConfirmWrite) };
    }
    m_state = State::kCompleting;
    m_outcome = true;
    CloneSteps steps;
    if (m_direction == CloneDirection::kRead)
        steps.push_back(Simple(CloneStep::Kind::kTakeImage));
    steps.push_back(Simple(CloneStep::Kind::kClosePort));
    steps.push_back(Simple(CloneStep::Kind::kPause, kCompletionPauseMs));
    steps.push_back(Message(CloneStep::Kind::kShowCompletion, m_profile.modelName,
        Text(
            m_direction == CloneDirection::kRead ? kTextReadingCompleted : kTextWritingCompleted)));
    return steps;
}

std::string CloneFlow::QuestionText(const CloneError& failure) const
{
    // What failed and what to do, then the dialog's own request to check.
    const CloneDirection direction = m_readingFirst ? CloneDirection::kRead : m_direction;
    return DiagnosisText(failure, direction, m_place, m_profile, m_language) + "\n\n"
        + Text(kTextCheckConnections);
}

CloneSteps CloneFlow::TransferFailed(const CloneError& failure)
{
    if (m_state != State::kRunning)
        return {};
    // While the question is open the radio is not listened to: a late answer
    // cannot move the transfer on before the user has chosen.
    m_state = State::kAsking;
    return { Simple(CloneStep::Kind::kPause, kQuestionPauseMs),
        Message(CloneStep::Kind::kAskRetry, Text(kTextError), QuestionText(failure)) };
}

CloneSteps CloneFlow::Answered(bool retry)
{
    if (m_state != State::kAsking)
        return {};
    if (retry) {
        // A port that went away (a pulled cable) may be back by now, or soon.
        m_state = State::kReopening;
        return { Simple(CloneStep::Kind::kReopenLostPort, kPortReturnMs) };
    }
    m_state = State::kClosed;
    return { Simple(CloneStep::Kind::kCancelTransfer),
        Simple(CloneStep::Kind::kPause, kCancelSettleMs), Close(false) };
}

CloneSteps CloneFlow::ConfirmAnswered(bool write)
{
    if (m_state != State::kConfirming)
        return {};
    if (write) {
        m_state = State::kRunning;
        return { StartStep() };
    }
    m_state = State::kCompleting;
    return { Simple(CloneStep::Kind::kClosePort),
        Message(CloneStep::Kind::kShowCompletion, m_profile.modelName, Text(kTextNothingWritten)) };
}

CloneSteps CloneFlow::CompletionShown()
{
    if (m_state != State::kCompleting)
        return {};
    m_state = State::kClosed;
    return { Simple(CloneStep::Kind::kPause, kCloseDelayMs), Close(m_outcome) };
}

CloneSteps CloneFlow::CloseAsked()
{
    if (!MayClose() || m_state == State::kClosed)
        return {};
    m_state = State::kClosed;
    return { Close(false) };
}
