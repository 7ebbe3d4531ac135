#include "user_prompts.h"

#include <QDialog>
#include <QFileDialog>

void UserPrompts::Inform(
    QWidget* parent, QMessageBox::Icon icon, const QString& title, const QString& text)
{
    Ask(parent, { icon, title, text, QMessageBox::Ok, QMessageBox::Ok });
}

// The program's message boxes all go through one prompt, so the dialogs of
// the radio link and the window answer alike.
QMessageBox::StandardButton DesktopPrompts::Ask(QWidget* parent, const MessageRequest& request)
{
    return AskUser(parent, request);
}

QString DesktopPrompts::GetOpenFileName(
    QWidget* parent, const QString& folder, const QString& filter)
{
    return QFileDialog::getOpenFileName(parent, QString(), folder, filter);
}

QString DesktopPrompts::GetSaveFileName(
    QWidget* parent, const QString& proposedPath, const QString& filter)
{
    return QFileDialog::getSaveFileName(parent, QString(), proposedPath, filter);
}

int DesktopPrompts::RunDialog(QDialog& dialog) { return dialog.exec(); }
