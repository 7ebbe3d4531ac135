// One clone transfer as the page drives it: its events come in, the actions
// its driver must take go out (clone_binding.cpp binds it as Transfer). The
// port test's report reads how it ended.
#pragma once

#include "core/radio_profile.h"
#include "link/clone_transfer.h"

#include <emscripten/val.h>

#include <optional>
#include <string>

class PageTransfer {
public:
    emscripten::val Start(const std::string& direction, const emscripten::val& image, bool verify);
    emscripten::val Received(const emscripten::val& bytes);
    emscripten::val StepTimer();
    emscripten::val FailureTimer();
    // The port stopped working (the browser's words are not shown).
    emscripten::val PortError();
    emscripten::val Cancel();
    // After a completed read: the radio's blocks in the image it started from.
    emscripten::val Image() const;
    // Why the transfer failed, once it has.
    const std::optional<CloneError>& LastFailure() const { return m_transfer.LastFailure(); }
    const CloneBytes& EnquiryReply() const { return m_transfer.EnquiryReply(); }

private:
    CloneTransfer m_transfer { kZq614 };
};
