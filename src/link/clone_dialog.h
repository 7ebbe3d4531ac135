// The clone dialog: reads the radio's memory into the image or writes the
// image to the radio over the port gbytCommPort, with a progress bar, the
// failure question (Retry/Cancel) and the completion message.
//
// The direction is gbytCloneMode when the dialog opens (0 read, 1 write). A
// read fills a working copy and copies the transferred ranges into the image
// only when the transfer completes; a read that fails or is cancelled leaves
// the image as it was. On completion gbytCloneMode becomes 55.
//
// A verified transfer reads the radio once more after the first pass and
// completes only when it finds what was written or first read; the bar runs
// through both passes and names the second. A difference is the failure
// question's text.
#pragma once

#include "core/e2prom.h"
#include "link/clone_protocol.h"
#include "link/clone_session.h"
#include "link/serial_open.h"

#include <QDialog>
#include <QSerialPort>

#include <cstdint>

class QProgressBar;
class QPushButton;

class frmClone : public QDialog {
    Q_OBJECT
public:
    frmClone(E2prom& image, bool verify, QWidget* parent = nullptr);
    ~frmClone() override;

    // True when the transfer completed (a read has then replaced the image's
    // transferred ranges).
    bool Completed() const { return m_completed; }

    // Refused while a transfer runs; closing always closes the port.
    void reject() override;
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void cmdOK_Click();
    void OnProgress(int blocks);
    void OnCompleted();
    void OnFailed();
    void CancelAfterFailure();
    bool MayClose() const { return !mblnRunning || mblnFinished; }
    void Finish();
    void ShowPortError(const PortProblem& problem);
    QString DescribeDifference(const CloneDifference& difference) const;

    E2prom& m_image;
    const CloneDirection m_direction;
    const bool m_verify;
    QString m_device;
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
    QProgressBar* PrgValue = nullptr;
    QSerialPort MSComm1;
    CloneSession m_session { MSComm1 };
    bool mblnRunning = false;
    bool mblnFinished = false;
    bool m_completed = false;
};
