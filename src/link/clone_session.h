// Runs the clone exchange over an open port: feeds the protocol with the
// port's bytes and its two timers, and carries out what the protocol answers.
// The dialog, the command-line tool and the benchmark share it.
#pragma once

#include "link/clone_transfer.h"

#include <QObject>
#include <QTimer>

class QIODevice;

class CloneSession : public QObject {
    Q_OBJECT
public:
    // `port` and `profile` must outlive the session; the port is opened and
    // configured by the caller (see OpenSerialPort). A serial port that fails
    // while in use is closed by the session and the exchange fails.
    CloneSession(QIODevice& port, const RadioProfile& profile, QObject* parent = nullptr);

    // Starts, or restarts after a failure, from the handshake; empties the
    // port's buffers first. A verified transfer reads the radio again once
    // the first pass has completed (see CloneTransfer).
    void Start(CloneDirection direction, const MemoryImage& image, bool verify = false);
    // Ends the exchange, sending the end byte when the radio may be waiting
    // for it. Nothing is reported afterwards.
    void Cancel();

    bool IsActive() const { return m_transfer.IsActive(); }
    // The working copy of a read; the radio's blocks once Completed.
    const MemoryImage& Image() const { return m_transfer.Image(); }
    // The blocks of one pass.
    int PassBlocks() const { return m_transfer.PassBlocks(); }
    // Why the last transfer failed; nothing after a start or a completion.
    const std::optional<CloneError>& LastFailure() const { return m_transfer.LastFailure(); }
    // The radio's answer to the enquiry in the latest pass.
    const CloneBytes& EnquiryReply() const { return m_transfer.EnquiryReply(); }
    // Where the verification of the last failed transfer found a difference.
    const std::optional<CloneDifference>& Difference() const { return m_transfer.Difference(); }

signals:
    // Blocks done, through both passes of a verified transfer (up to 98).
    void Progress(int blocks);
    // The verification pass begins.
    void Verifying();
    void Completed();
    // The transfer failed; LastFailure says why.
    void Failed();

private:
    void Apply(const CloneActions& actions);
    void DiscardInput();
    void OnReadyRead();
    void OnPortLost();
    void ClosePortAfterLoss();

    QIODevice& m_port;
    CloneTransfer m_transfer;
    QTimer m_stepTimer;
    QTimer m_failureTimer;
    bool m_portLost = false;
};
