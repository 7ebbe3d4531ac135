// A dialog that asks for one text under a caption, with OK and Cancel: the
// link of File > Open Link... and the address of Setup > Link Address....
#pragma once

#include "core/language.h"

#include <QDialog>

class QPlainTextEdit;

class TextEntryDialog : public QDialog {
    Q_OBJECT

public:
    // The text box is named "EntryText" and starts with `text`.
    TextEntryDialog(const QString& objectName, const QString& title, const QString& caption,
        const QString& text, Language language, QWidget* parent);

    // What was entered, without the spaces and line breaks around it.
    QString Text() const;

private:
    QPlainTextEdit* m_text;
};
