// The port dialog: the choice of the serial port 1-20 for the clone transfer.
// While it opens it probes every port and disables the choices of the ports
// that cannot be opened; beside each choice stands the device it names and,
// for a USB adapter, its chip. Test reads the radio once through the port
// selected, keeping nothing, and tells what it found step by step; it does
// not change the port chosen. The caller reads the port chosen once the
// dialog is accepted.
#pragma once

#include "core/language.h"
#include "core/usb_chip.h"
#include "link/port_names.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

// The USB adapter behind a device, nothing for a device that is none.
using AdapterLookup = std::function<std::optional<UsbAdapter>(const QString& device)>;

class PortDialog : public QDialog {
    Q_OBJECT
public:
    // Shows `port` chosen, even when its probe failed. `adapterOf` names the
    // adapters: the system's unless a test gives others.
    PortDialog(int port, Language language, QWidget* parent = nullptr,
        AdapterLookup adapterOf = PortAdapter);
    ~PortDialog() override;

    // The port chosen with OK; before that, the port the dialog was given.
    int ChosenPort() const { return m_port; }

    // Refused while a test runs.
    void reject() override;

private:
    int SelectedPort() const;
    void TakeChoice();
    void TestPort();
    void ShowTesting(int port);
    void EndTesting();

    int m_port;
    const Language m_language;
    const AdapterLookup m_adapterOf;
    bool m_testing = false;
    QGroupBox* m_portBox = nullptr;
    std::array<QRadioButton*, 20> m_choices {};
    QLabel* m_testLabel = nullptr;
    QProgressBar* m_testProgress = nullptr;
    QPushButton* m_okButton = nullptr;
    QPushButton* m_cancelButton = nullptr;
    QPushButton* m_testButton = nullptr;
};
