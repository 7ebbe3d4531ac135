// Carries out the actions of the clone protocol, or of a whole transfer, the
// way a session does and records them; the test fires the timers and hands
// over the radio's bytes when it says so.
#pragma once

#include "clone_fixtures.h"
#include "link/clone_protocol.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

template <class Machine> class CloneDriver {
public:
    using Kind = CloneAction::Kind;

    Machine protocol { kZq614 };
    std::optional<int> stepTimer;
    std::optional<int> failureTimer;
    std::vector<CloneBytes> sent;
    std::vector<std::size_t> discards; // requests sent before each discard of the input
    std::vector<int> stepDelays; // every arming of the step timer, in order
    std::vector<int> progress;
    std::vector<std::size_t> verifying; // requests sent before each start of a verification
    int completed = 0;
    std::optional<CloneAction> failed;
    std::function<void(const CloneBytes&)> onSend; // the radio, when the test has one

    void Apply(const CloneActions& actions)
    {
        for (const CloneAction& action : actions) {
            switch (action.kind) {
            case Kind::kDiscardInput:
                discards.push_back(sent.size());
                break;
            case Kind::kSend:
                sent.push_back(action.bytes);
                if (onSend)
                    onSend(action.bytes);
                break;
            case Kind::kArmStepTimer:
                stepTimer = action.value;
                stepDelays.push_back(action.value);
                break;
            case Kind::kStopStepTimer:
                stepTimer.reset();
                break;
            case Kind::kArmFailureTimer:
                failureTimer = action.value;
                break;
            case Kind::kStopFailureTimer:
                failureTimer.reset();
                break;
            case Kind::kProgress:
                progress.push_back(action.value);
                break;
            case Kind::kVerifying:
                verifying.push_back(sent.size());
                break;
            case Kind::kCompleted:
                ++completed;
                break;
            case Kind::kFailed:
                failed = action;
                break;
            }
        }
    }
    template <class... Options>
    void Start(CloneDirection direction, const MemoryImage& image, Options... options)
    {
        Apply(protocol.Start(direction, image, options...));
    }
    void FireStep()
    {
        ASSERT_TRUE(stepTimer.has_value()) << "step timer not armed";
        stepTimer.reset();
        Apply(protocol.OnStepTimer());
    }
    void FireFailure()
    {
        ASSERT_TRUE(failureTimer.has_value()) << "failure timer not armed";
        failureTimer.reset();
        Apply(protocol.OnFailureTimer());
    }
    void Receive(const CloneBytes& bytes)
    {
        Apply(protocol.OnReceived(bytes.data(), bytes.size()));
    }
    const CloneBytes& LastSent() const { return sent.back(); }
};
