// File > Share...: the document's link to read, select and copy, its QR code
// (or why there is none) and Save QR as PNG...; without a link address, how
// to set one.
#pragma once

#include "core/language.h"
#include "qr/qr_code.h"

#include <QDialog>

#include <optional>

class QLabel;
class QPlainTextEdit;
class UserPrompts;

class ShareDialog : public QDialog {
    Q_OBJECT

public:
    // `folder` is where Save QR as PNG... proposes the file, named `name`;
    // it follows the file saved.
    ShareDialog(const QString& link, bool bare, Language language, UserPrompts& prompts,
        QString& folder, const QString& name, QWidget* parent);

private:
    void CopyLink();
    void SaveQrPng();

    QString m_link;
    std::optional<QrCode> m_code;
    Language m_language;
    UserPrompts& m_prompts;
    QString& m_folder;
    QString m_name;
    QLabel* m_status;
};
