// The radio link's dialogs as the main window opens them. The program shows
// the real dialogs on a serial port; tests fake a completed or failed read.
#pragma once

#include "core/language.h"
#include "core/memory_image.h"
#include "link/clone_protocol.h"
#include "ui/clone_dialog.h"

#include <optional>

class QWidget;

class LinkDialogs {
public:
    virtual ~LinkDialogs() = default;

    // The clone dialog: reads the radio into `image` or writes `image` to it
    // over port `port` (1-20), verifying the transfer when `verify` is set.
    // Returns true when the transfer (and its verification) completed; only
    // a completed read changes `image`, and only its transferred ranges.
    virtual bool RunClone(CloneDirection direction, int port, MemoryImage& image, bool verify,
        Language language, QWidget* parent)
        = 0;
    // The clone dialog writing `image` shown first: the radio is read, its
    // memory goes to `preview`, and the write happens only when the preview
    // confirms it. Returns true when the write (and its verification)
    // completed.
    virtual bool RunShownWrite(int port, const MemoryImage& image, bool verify,
        const WritePreview& preview, Language language, QWidget* parent)
        = 0;
    // The port dialog, showing `port` chosen; the port chosen with OK, nothing
    // when cancelled.
    virtual std::optional<int> RunPortDialog(int port, Language language, QWidget* parent) = 0;
};

class SerialLinkDialogs : public LinkDialogs {
public:
    bool RunClone(CloneDirection direction, int port, MemoryImage& image, bool verify,
        Language language, QWidget* parent) override;
    bool RunShownWrite(int port, const MemoryImage& image, bool verify,
        const WritePreview& preview, Language language, QWidget* parent) override;
    std::optional<int> RunPortDialog(int port, Language language, QWidget* parent) override;
};
