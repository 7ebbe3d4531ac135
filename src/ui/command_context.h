// What the main window's command groups share: the document, the prompts,
// the window as the parent of their dialogs, its language, and the folder in
// which the file dialogs open (the folder of the last file used).
#pragma once

#include "core/language.h"

#include <QString>

#include <functional>

class EditedDocument;
class QWidget;
class UserPrompts;

struct CommandContext {
    EditedDocument& document;
    UserPrompts& prompts;
    QWidget& window;
    const Language& language; // the window's, which a language switch changes
    QString& lastFolder;
    // Enters what is still being edited (a grid editor, a number box) as its
    // own step, before a command reads or changes the document.
    std::function<void()> commitPendingEdits;
};
