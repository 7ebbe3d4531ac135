// The clone dialog: reads the radio's memory into an image or writes an image
// to the radio over a given port, with a progress bar, the failure question
// (Retry/Cancel) and the completion message, in a given language.
//
// A read fills a working copy and copies the transferred ranges into the
// image only when the transfer completes; a read that fails or is cancelled
// leaves the image as it was. The dialog ends Accepted exactly when the
// transfer completed.
//
// A verified transfer reads the radio once more after the first pass and
// completes only when it finds what was written or first read; the bar runs
// through both passes and names the second. A difference is the failure
// question's text.
//
// The dialog is a view of the clone flow: it reports its events to the flow
// and carries out the steps it answers.
#pragma once

#include "core/language.h"
#include "core/memory_image.h"
#include "core/radio_profile.h"
#include "link/clone_protocol.h"
#include "link/clone_session.h"
#include "link/serial_open.h"
#include "session/clone_flow.h"

#include <QDialog>
#include <QMessageBox>
#include <QSerialPort>

#include <functional>

class QProgressBar;
class QPushButton;

// A write shown first: what happens to the radio's memory as read before it.
struct WritePreview {
    // Kept, as the backup of what the radio held.
    std::function<void(const MemoryImage& radio)> keep;
    // The changes the write makes to it shown; true to write them.
    std::function<bool(const MemoryImage& radio)> confirm;
};

// What one clone dialog does: the radio, the direction, the port (1-20),
// whether to verify, the language of its texts, and for a write shown first
// what happens to the radio's memory read before it (none otherwise).
struct CloneRequest {
    const RadioProfile& profile;
    CloneDirection direction;
    int port;
    bool verify;
    Language language;
    const WritePreview* preview = nullptr;
};

class CloneDialog : public QDialog {
    Q_OBJECT
public:
    // `image` is what a write sends and what a completed read fills; it must
    // outlive the dialog, as must the request's profile.
    CloneDialog(const CloneRequest& request, MemoryImage& image, QWidget* parent = nullptr);
    ~CloneDialog() override;

    // True when the transfer completed (a read has then replaced the image's
    // transferred ranges).
    bool Completed() const { return m_completed; }

    // Refused while a transfer runs; closing always closes the port.
    void reject() override;
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // Carries out `steps` in order; a step that waits reports its outcome to
    // the flow and carries out the steps that answer it.
    void Carry(const CloneSteps& steps);
    void Carry(const CloneStep& step);
    // The step's title and text in a message box.
    QMessageBox::StandardButton Ask(
        const CloneStep& step, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons);
    CloneSteps OpenPort();
    CloneSteps ReopenLostPort(int waitMs);
    // The open port and its adapter, as a failure's question names them.
    LinkPlace Place() const;
    void ShowPortProblem();
    QString Text(int base) const;

    MemoryImage& m_image;
    const RadioProfile& m_profile;
    const int m_portNumber;
    const WritePreview* m_preview;
    const Language m_language;
    QString m_device;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QProgressBar* m_progress = nullptr;
    QSerialPort m_port;
    CloneSession m_session;
    CloneFlow m_flow;
    // Why the port could not be opened, for the message that says so.
    PortProblem m_portProblem;
    bool m_completed = false;
};
