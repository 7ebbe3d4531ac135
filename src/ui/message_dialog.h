// The embedded message dialog "EmbedInfoForm": the two 32-character lines
// ("txtMsg0", "txtMsg1") that the radio holds at 0x300 and 0x320, one byte
// per character in Latin-1. Characters outside Latin-1 are refused as they
// are typed or pasted. A line is stored into the dialog's message when the
// focus moves from it to another control of the dialog and by Close
// ("CmdClose"); the close box and Escape keep only what was stored that way.
#pragma once

#include "core/embedded_message.h"
#include "core/language.h"

#include <QDialog>

#include <array>

class QLineEdit;

class MessageDialog : public QDialog {
    Q_OBJECT

public:
    MessageDialog(const EmbeddedMessage& message, Language language, QWidget* parent);

    // The message as the dialog stored it: what it started with, the lines
    // stored changed.
    const EmbeddedMessage& Message() const { return m_message; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StoreLine(int line);
    void StoreMessage();

    std::array<QLineEdit*, kMessageLineCount> m_lines {};
    EmbeddedMessage m_message;
};
