// The embedded message dialog "EmbedInfoForm": the two 32-character lines
// ("txtMsg0", "txtMsg1") that the radio holds at 0x300 and 0x320, one byte
// per character in Latin-1. Characters outside Latin-1 are refused as they
// are typed or pasted. A line is stored when the
// focus moves from it to another control of the dialog and by Close
// ("CmdClose"); the close box and Escape keep only what was stored that way.
// A line box keeps CR, LF and NUL in its text (it shows them as spaces), so
// a line that was not edited is returned as the text it showed and keeps its
// bytes (EnterMessageLine).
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

    // The Latin-1 lines as the dialog stored them: what they showed, the
    // lines stored changed.
    const MessageLines& Lines() const { return m_stored; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void StoreLine(int line);
    void StoreMessage();

    std::array<QLineEdit*, kMessageLineCount> m_lines {};
    MessageLines m_stored;
};
