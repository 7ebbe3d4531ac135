// The radio link's dialogs as the main window opens them. The program shows
// the real dialogs on a serial port; tests fake a completed or failed read.
#pragma once

#include "core/e2prom.h"

class QLabel;
class QWidget;

class LinkDialogs {
public:
    virtual ~LinkDialogs() = default;

    // The clone dialog in the direction gbytCloneMode names, verifying the
    // transfer when `verify` is set. Returns true when the transfer (and its
    // verification) completed; only a completed read changes `image`.
    virtual bool RunClone(E2prom& image, bool verify, QWidget* parent) = 0;
    // The port dialog; OK sets gbytCommPort and the text of `portPanel`.
    virtual void RunPortDialog(QLabel* portPanel, QWidget* parent) = 0;
};

class SerialLinkDialogs : public LinkDialogs {
public:
    bool RunClone(E2prom& image, bool verify, QWidget* parent) override;
    void RunPortDialog(QLabel* portPanel, QWidget* parent) override;
};
