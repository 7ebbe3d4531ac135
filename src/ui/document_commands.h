// The document commands of the main window: New, Open, Save and Save As on
// data files, the file named on the command line, the questions before Open
// and at exit, undo and redo.
#pragma once

#include "command_context.h"
#include "core/memory_image.h"
#include "session/save_first.h"

#include <QString>

#include <optional>

// A data file chosen in the open dialog, and the image it holds.
struct ChosenDataFile {
    QString path;
    MemoryImage image;
};

class DocumentCommands {
public:
    explicit DocumentCommands(const CommandContext& context);

    // Asks first; the new document keeps the name, so Save writes to its file.
    void New();
    // New with `content` in place of the default content, asked first as New.
    void NewFrom(const MemoryImage& content);
    // Offers to save a document that differs from its file first.
    void Open();
    // The question Open asks first, and the save it may lead to. False when
    // the user cancels or the save did not happen.
    bool MayOpen() { return MayGoOn(SaveFirstCommand::kOpen); }
    // The file named on the command line takes the place of the first
    // document, so there is nothing to undo to before it. A file that cannot
    // be read or is no data file gets the message Open gives, and the new
    // document stays.
    void OpenAtStart(const QString& path);
    // Each returns true when the image was written.
    bool Save();
    bool SaveAs();
    void Undo();
    void Redo();
    // The question at exit, asked only when the user changed the document
    // since it was created, opened, read or saved. False when the user
    // cancels or the save did not happen.
    bool MayClose();
    // The open dialog as Open shows it, and the chosen file read as Open
    // reads it; nothing when the dialog was cancelled or the file refused
    // (the user has been told why). The dialog's folder follows the file.
    std::optional<ChosenDataFile> ChooseDataFile();

private:
    // Reads a data file for Open; says why when it cannot.
    std::optional<MemoryImage> ReadFile(const QString& path);
    // Replaces the file atomically. A failed write shows the system's reason
    // and changes nothing: the old file stays intact and the document unsaved.
    bool Write(const QString& path);
    // Asks the session's question before `command`, if any, and saves when
    // the answer says so. False when the user cancels or the save did not
    // happen.
    bool MayGoOn(SaveFirstCommand command);
    SaveFirstAnswer AskSaveFirst(SaveFirstQuestion question);

    CommandContext m_context;
};
