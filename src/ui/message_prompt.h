// How the dialogs ask the user something: a modal message box in the
// program, a scripted answer in tests. Every message box of the dialogs goes
// through AskUser, and a test replaces the prompt with ScopedMessagePrompt.
#pragma once

#include "core/radio_profile.h"

#include <QMessageBox>
#include <QString>

#include <functional>

class QWidget;

// The program's title, which a message box without a title of its own carries.
inline const QString kAppTitle = QString::fromLatin1(kZq614.modelName);

struct MessageRequest {
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QString title;
    QString text;
    QMessageBox::StandardButtons buttons = QMessageBox::Ok;
    QMessageBox::StandardButton defaultButton = QMessageBox::NoButton;
};

using MessagePrompt
    = std::function<QMessageBox::StandardButton(QWidget* parent, const MessageRequest&)>;

// Shows `request` through the current prompt and returns the button chosen.
QMessageBox::StandardButton AskUser(QWidget* parent, const MessageRequest& request);

// Replaces the prompt for its lifetime (tests), restoring the previous one.
class ScopedMessagePrompt {
public:
    explicit ScopedMessagePrompt(MessagePrompt prompt);
    ~ScopedMessagePrompt();
    ScopedMessagePrompt(const ScopedMessagePrompt&) = delete;
    ScopedMessagePrompt& operator=(const ScopedMessagePrompt&) = delete;

private:
    MessagePrompt m_previous;
};
