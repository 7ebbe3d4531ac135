// The clone dialog's flow, the same for the window and the page: OK opens
// the port and starts the transfer, the bar follows it, a failure pauses and
// asks Retry or Cancel, saying what failed and what to do, a
// port that went away is waited for on Retry, and a completed transfer closes
// the port, pauses and says so before the dialog closes. A write shown first
// reads the radio, keeps what it held, and writes only once the user has seen
// the changes and chosen Write; the bar runs through the read, the write and
// its verification as one transfer.
//
// The flow is fed the dialog's events (the user's choices, the port's and the
// transfer's outcomes) and answers with the steps its view takes, in order.
// A step that waits for something (opening the port, a question, the
// completion message) comes last; the view reports its outcome as the next
// event. The view owns its widgets, its port and its transfer; it shows the
// texts the steps carry and words a port's problem itself.
#pragma once

#include "core/language.h"
#include "core/radio_profile.h"
#include "link/clone_protocol.h"
#include "link/clone_transfer.h"
#include "session/link_diagnosis.h"

#include <optional>
#include <string>
#include <vector>

struct CloneStep {
    enum class Kind {
        kSetButtons, // `okEnabled`, `cancelEnabled`
        kFocus, // the keyboard focus to `focus`
        kOpenPort, // open (or ask for) the port: PortOpened or PortFailed
        kShowPortProblem, // the problem the port just met, in a message box
        // The bar at `value` without "Verifying...", then the transfer starts:
        // `direction`, verified when `verify`.
        kStartTransfer,
        kShowProgress, // the bar at `value` blocks
        kShowVerifying, // "Verifying..." on the bar
        kTakeImage, // a completed read: the radio's blocks go into the image
        // A write shown first: the radio's memory as just read is kept as a
        // backup of what it held, then its changes are shown (Write or
        // Cancel): ConfirmAnswered.
        kKeepRadioImage,
        kConfirmWrite,
        kClosePort,
        kPause, // `value` ms, the port's bytes flowing meanwhile
        kAskRetry, // `title`, `text`, Retry (default) or Cancel: Answered
        kCancelTransfer, // end the exchange (the end byte when it is due)
        // The port, when it went away, waited for up to `value` ms:
        // PortOpened (at once when it is still open) or PortFailed.
        kReopenLostPort,
        kShowCompletion, // `title`, `text`, OK (information): CompletionShown
        kClose, // the dialog closes; `completed` tells how it ended
    };
    enum class Focus { kNone, kOk, kCancel };

    Kind kind;
    int value = 0;
    std::string title;
    std::string text;
    bool okEnabled = false;
    bool cancelEnabled = false;
    Focus focus = Focus::kNone;
    bool completed = false;
    CloneDirection direction = CloneDirection::kRead;
    bool verify = false;
};

using CloneSteps = std::vector<CloneStep>;

// Pauses of the dialog, in milliseconds.
constexpr int kQuestionPauseMs = 100; // failure -> question
constexpr int kCompletionPauseMs = 20; // port closed -> completion message
constexpr int kCancelSettleMs = 30; // end byte after Cancel -> dialog closed
constexpr int kCloseDelayMs = 2; // completion message closed -> dialog closed

class CloneFlow {
public:
    // A verified transfer makes two passes over the profile's blocks; a
    // write shown first (`showChangesFirst`) one more, the read before it.
    CloneFlow(const RadioProfile& profile, CloneDirection direction, bool verify,
        bool showChangesFirst, Language language);

    // The dialog's title, and the bar's length through every pass.
    std::string Caption() const;
    int TotalBlocks() const { return m_totalBlocks; }
    // Closing is refused from OK until the transfer has ended.
    bool MayClose() const;

    CloneSteps OkChosen();
    // `place`: the port and its adapter, as a failure's question names them.
    CloneSteps PortOpened(const LinkPlace& place);
    CloneSteps PortFailed();
    CloneSteps Progress(int blocks) const;
    CloneSteps Verifying() const;
    CloneSteps TransferCompleted();
    // The question says what failed and what to do (see DiagnosisLines).
    CloneSteps TransferFailed(const CloneError& failure);
    CloneSteps Answered(bool retry);
    CloneSteps ConfirmAnswered(bool write);
    CloneSteps CompletionShown();
    // The Cancel button, Escape or the close box; nothing once closing.
    CloneSteps CloseAsked();

private:
    enum class State {
        kReady, // OK and Cancel
        kOpening, // the port is being opened
        kRunning,
        kAsking, // the failure question is open
        kReopening, // Retry waits for a port that went away
        kStopped, // the port did not come back: Cancel only
        kConfirming, // the write's changes are shown
        kCompleting, // the completion message (or that nothing was written) is open
        kClosed,
    };

    std::string Text(int base) const;
    std::string QuestionText(const CloneError& failure) const;

    CloneStep StartStep() const;

    const RadioProfile& m_profile;
    const CloneDirection m_direction;
    const bool m_verify;
    const int m_totalBlocks;
    const Language m_language;
    LinkPlace m_place;
    State m_state = State::kReady;
    bool m_readingFirst; // the read before a write shown first is running
    int m_barStart = 0; // where the current pass's blocks start on the bar
    bool m_outcome = false; // how the dialog ends after its last message
};
