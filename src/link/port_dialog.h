// The port dialog: the choice of the serial port 1-20 for the clone transfer.
// While it opens it probes every port and disables the choices of the ports
// that cannot be opened; beside each choice stands the device it names.
#pragma once

#include <QDialog>

#include <array>

class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

class ComForm : public QDialog {
    Q_OBJECT
public:
    // `portPanel` is the status bar panel that shows the port; OK sets it.
    explicit ComForm(QLabel* portPanel, QWidget* parent = nullptr);
    ~ComForm() override;

private:
    void cmdOK_Click();

    QLabel* m_portPanel;
    QGroupBox* fraPort = nullptr;
    std::array<QRadioButton*, 20> optPort {};
    QPushButton* cmdOK = nullptr;
    QPushButton* cmdCancel = nullptr;
};
