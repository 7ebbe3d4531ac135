// The embedded message dialog: the two 32-character lines that the radio
// holds at 0x300 and 0x320, one byte per character in Latin-1. Characters
// outside Latin-1 are refused as they are typed or pasted. A line is stored
// when the focus moves from it to another control of the dialog and by
// Close; the close box and Escape keep only what was stored that way.
#pragma once

#include "core/e2prom.h"

#include <QDialog>

#include <array>

class QLineEdit;
class QPushButton;

class EmbedInfoForm : public QDialog {
    Q_OBJECT

public:
    EmbedInfoForm(E2prom& image, QWidget* parent);

    std::array<QLineEdit*, 2> txtMsg;
    QPushButton* CmdClose = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StoreLine(int line);
    void StoreMessage();

    E2prom& m_image;
};
