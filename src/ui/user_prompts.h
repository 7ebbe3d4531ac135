// Everything by which the main window waits for the user: message boxes,
// the file dialogs and its other modal dialogs. The program shows them on the
// desktop; tests put in their own answers.
#pragma once

#include "ui/message_prompt.h"

#include <QString>

class QDialog;
class QWidget;

class UserPrompts {
public:
    virtual ~UserPrompts() = default;

    // A message box; returns the button chosen.
    virtual QMessageBox::StandardButton Ask(QWidget* parent, const MessageRequest& request) = 0;
    // The open dialog for an existing file; empty when cancelled.
    virtual QString GetOpenFileName(QWidget* parent, const QString& folder, const QString& filter)
        = 0;
    // The save dialog, asking before an existing file is replaced; empty when
    // cancelled.
    virtual QString GetSaveFileName(
        QWidget* parent, const QString& proposedPath, const QString& filter)
        = 0;
    // Runs a modal dialog to its end; returns its result code.
    virtual int RunDialog(QDialog& dialog) = 0;

    // A message with an OK button only.
    void Inform(QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text);
};

class DesktopPrompts : public UserPrompts {
public:
    QMessageBox::StandardButton Ask(QWidget* parent, const MessageRequest& request) override;
    QString GetOpenFileName(QWidget* parent, const QString& folder, const QString& filter) override;
    QString GetSaveFileName(
        QWidget* parent, const QString& proposedPath, const QString& filter) override;
    int RunDialog(QDialog& dialog) override;
};
