// The file commands of the main window: Open, Save and Save As on data files.
#include "frm_main.h"

#include "core/app_state.h"
#include "core/e2prom.h"
#include "core/text_ids.h"
#include "core/text_table.h"
#include "document_paths.h"
#include "files/data_file.h"
#include "ui_text.h"
#include "user_prompts.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kFilter = QStringLiteral("KZV Data Files (*.dat)");
const QString kErrorTitle = QStringLiteral("Error");

} // namespace

void frmMain::OpenFile()
{
    // Pending grid edits are stored into the image first, so the unsaved-changes check sees what
    // the window shows.
    UpdateE2prom();
    // Open stops if the user cancels the question, or answers Yes and the save is canceled or
    // fails.
    if (E2promChanged() && !SaveChangesFirst())
        return;
    const QString path = m_prompts.GetOpenFileName(this, m_lastFolder, kFilter);
    if (path.isEmpty())
        return;
    // ReadDocumentFile has already told the user why the file was not read, and the current
    // document is left as it was.
    const std::optional<E2prom> image = ReadDocumentFile(path);
    if (!image)
        return;
    // The old document's identity is recorded before ShowOpenedFile overwrites the name and image,
    // and EnterNewDocument then appends a new entry, so undoing back into the old document
    // restores its own name and saved content.
    LeaveDocument();
    ShowOpenedFile(*image, path);
    EnterNewDocument();
}

// The file named on the command line takes the place of the first document,
// so there is nothing to undo to before it.
void frmMain::OpenAtStart(const QString& path)
{
    // A relative path from the command line is resolved against the working folder, so the stored
    // name and m_lastFolder stay valid later.
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const std::optional<E2prom> image = ReadDocumentFile(absolute);
    if (!image)
        return;
    ShowOpenedFile(*image, absolute);
    // The current document entry and the latest history state are rewritten in place, instead of
    // adding a new entry or undo step.
    MarkDisplaySaved();
    m_documents[m_document] = CurrentIdentity();
    m_history.Amend({ DisplayedImage(), m_document });
}

std::optional<E2prom> frmMain::ReadDocumentFile(const QString& path)
{
    const DataFileRead read = ReadDataFile(FileSystemName(path));
    // Only kOk yields an image; unreadable files show the system's reason, while empty and
    // rejected files share one generic message.
    switch (read.status) {
    case DataFileRead::Status::kOk:
        return read.image;
    case DataFileRead::Status::kUnreadable:
        m_prompts.Inform(this, QMessageBox::Warning, kAppTitle,
            QDir::toNativeSeparators(path) + QStringLiteral(": ")
                + QString::fromLocal8Bit(read.error));
        break;
    case DataFileRead::Status::kEmpty:
    case DataFileRead::Status::kRejected:
        m_prompts.Inform(this, QMessageBox::Critical, kErrorTitle, QtText(kTextIncorrectFile));
        break;
    }
    return std::nullopt;
}

void frmMain::ShowOpenedFile(const E2prom& image, const QString& path)
{
    gbytE2prom = image;
    InitBand();
    RefreshData();
    CopyE2prom();
    gstrFileName = QDir::toNativeSeparators(path).toStdString();
    // Clearing m_nameFromRadio makes HasOwnFile true, so a later Save writes back to this path
    // without asking.
    m_nameFromRadio = false;
    m_lastFolder = QFileInfo(path).absolutePath();
    setWindowTitle(ModifyCaption());
}

bool frmMain::HasOwnFile() const
{
    // An untitled document, or one named after a radio read, has no file of its own, so Save falls
    // back to Save As.
    return QString::fromStdString(gstrFileName) != kUntitled && !m_nameFromRadio;
}

bool frmMain::SaveFile()
{
    if (!HasOwnFile())
        return SaveFileAs();
    return WriteDocument(QString::fromStdString(gstrFileName));
}

bool frmMain::SaveFileAs()
{
    // A bare name, such as an untitled document's, is proposed inside m_lastFolder.
    const QString proposed = QDir(m_lastFolder).filePath(QString::fromStdString(gstrFileName));
    const QString path = m_prompts.GetSaveFileName(this, proposed, kFilter);
    // A canceled dialog or a failed write keeps the old name and caption.
    if (path.isEmpty() || !WriteDocument(path))
        return false;
    gstrFileName = QDir::toNativeSeparators(path).toStdString();
    m_nameFromRadio = false;
    setWindowTitle(ModifyCaption());
    return true;
}

// Replaces the file atomically. A failed write shows the system's reason and
// changes nothing: the old file stays intact and the document stays unsaved.
bool frmMain::WriteDocument(const QString& path)
{
    const std::string error = WriteDataFile(FileSystemName(path), gbytE2prom);
    if (!error.empty()) {
        m_prompts.Inform(this, QMessageBox::Warning, kAppTitle, QString::fromLocal8Bit(error));
        return false;
    }
    // On success the written image becomes the saved state that later unsaved-changes questions
    // compare with.
    CopyE2prom();
    MarkDisplaySaved();
    m_lastFolder = QFileInfo(path).absolutePath();
    return true;
}

bool frmMain::SaveChangesFirst()
{
    const MessageRequest question { QMessageBox::Warning, kAppTitle, QtText(kTextSaveChanges),
        QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes };
    // Yes returns SaveFile's result, so a canceled Save As also stops the caller. Cancel, or
    // closing the box, falls to default and returns false.
    switch (m_prompts.Ask(this, question)) {
    case QMessageBox::Yes:
        return SaveFile();
    case QMessageBox::No:
        return true;
    default:
        return false;
    }
}
