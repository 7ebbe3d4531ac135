// The port dialog: the choice of the serial port 1-20 for the clone transfer.
// While it opens it probes every port and disables the choices of the ports
// that cannot be opened; beside each choice stands the device it names. The
// caller reads the port chosen once the dialog is accepted.
#pragma once

#include "core/language.h"

#include <QDialog>

#include <array>

class QGroupBox;
class QPushButton;
class QRadioButton;

class PortDialog : public QDialog {
    Q_OBJECT
public:
    // Shows `port` chosen, even when its probe failed.
    PortDialog(int port, Language language, QWidget* parent = nullptr);
    ~PortDialog() override;

    // The port chosen with OK; before that, the port the dialog was given.
    int ChosenPort() const { return m_port; }

private:
    void TakeChoice();

    int m_port;
    QGroupBox* m_portBox = nullptr;
    std::array<QRadioButton*, 20> m_choices {};
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
};
