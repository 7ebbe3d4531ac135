#include "document_commands.h"

#include "document_paths.h"
#include "edited_document.h"
#include "files/data_file.h"
#include "ui_text.h"
#include "user_prompts.h"

#include <QDir>
#include <QFileInfo>

namespace {

const QString kFilter = QStringLiteral("KZV Data Files (*.dat)");
const QString kErrorTitle = QStringLiteral("Error");
const QString kAlertTitle = QStringLiteral("Alert!");

std::string DocumentName(const QString& path)
{
    return QDir::toNativeSeparators(path).toStdString();
}

} // namespace

DocumentCommands::DocumentCommands(const CommandContext& context)
    : m_context(context)
{
}

void DocumentCommands::New()
{
    if (MayGoOn(SaveFirstCommand::kNew))
        m_context.document.Edit([](Document& document) { return document.New(); });
}

void DocumentCommands::NewFrom(const MemoryImage& content)
{
    if (MayGoOn(SaveFirstCommand::kNew))
        m_context.document.Edit([&](Document& document) { return document.New(content); });
}

void DocumentCommands::Open()
{
    if (!MayOpen())
        return;
    const std::optional<ChosenDataFile> file = ChooseDataFile();
    if (!file)
        return;
    m_context.document.Edit(
        [&](Document& document) { return document.Open(file->image, DocumentName(file->path)); });
}

void DocumentCommands::OpenAtStart(const QString& path)
{
    const QString absolute = QFileInfo(path).absoluteFilePath();
    const std::optional<MemoryImage> image = ReadFile(absolute);
    if (!image)
        return;
    m_context.document.Edit(
        [&](Document& document) { return document.Open(*image, DocumentName(absolute)); });
    m_context.document.ForgetHistory();
    m_context.lastFolder = QFileInfo(absolute).absolutePath();
}

std::optional<ChosenDataFile> DocumentCommands::ChooseDataFile()
{
    const QString path
        = m_context.prompts.GetOpenFileName(&m_context.window, m_context.lastFolder, kFilter);
    if (path.isEmpty())
        return std::nullopt;
    std::optional<MemoryImage> image = ReadFile(path);
    if (!image)
        return std::nullopt;
    m_context.lastFolder = QFileInfo(path).absolutePath();
    return ChosenDataFile { path, std::move(*image) };
}

std::optional<MemoryImage> DocumentCommands::ReadFile(const QString& path)
{
    const Result<MemoryImage> read = ReadDataFile(FileSystemName(path));
    if (read)
        return read.Value();
    const Error& error = read.Failure();
    if (error.code == ErrorCode::kFileUnreadable)
        m_context.prompts.Inform(&m_context.window, QMessageBox::Warning, kAppTitle,
            QDir::toNativeSeparators(path) + QStringLiteral(": ")
                + QString::fromLocal8Bit(error.details.at(1)));
    else
        m_context.prompts.Inform(&m_context.window, QMessageBox::Critical, kErrorTitle,
            QtText(kTextIncorrectFile, m_context.language));
    return std::nullopt;
}

bool DocumentCommands::Save()
{
    const Document& document = m_context.document.Get();
    if (document.NeedsSaveAs())
        return SaveAs();
    return Write(QString::fromStdString(document.FileName()));
}

bool DocumentCommands::SaveAs()
{
    const QString proposed
        = QDir(m_context.lastFolder)
              .filePath(QString::fromStdString(m_context.document.Get().FileName()));
    const QString path = m_context.prompts.GetSaveFileName(&m_context.window, proposed, kFilter);
    return !path.isEmpty() && Write(path);
}

bool DocumentCommands::Write(const QString& path)
{
    const Result<void> written
        = WriteDataFile(FileSystemName(path), m_context.document.Get().Image());
    if (!written) {
        m_context.prompts.Inform(&m_context.window, QMessageBox::Warning, kAppTitle,
            QString::fromLocal8Bit(ErrorText(written.Failure(), m_context.language)));
        return false;
    }
    m_context.document.Saved(DocumentName(path));
    m_context.lastFolder = QFileInfo(path).absolutePath();
    return true;
}

void DocumentCommands::Undo()
{
    m_context.document.Edit([](Document& document) { return document.Undo(); });
}

void DocumentCommands::Redo()
{
    m_context.document.Edit([](Document& document) { return document.Redo(); });
}

bool DocumentCommands::MayClose() { return MayGoOn(SaveFirstCommand::kClose); }

bool DocumentCommands::MayGoOn(SaveFirstCommand command)
{
    const Document& document = m_context.document.Get();
    const SaveFirstQuestion question
        = SaveFirstQuestionFor(command, document.DiffersFromSaved(), document.HasUnsavedEdits());
    if (question == SaveFirstQuestion::kNone)
        return true;
    switch (SaveFirstStepAfter(question, AskSaveFirst(question))) {
    case SaveFirstStep::kGoOn:
        return true;
    case SaveFirstStep::kSaveThenGoOn:
        return Save();
    case SaveFirstStep::kStop:
        break;
    }
    return false;
}

SaveFirstAnswer DocumentCommands::AskSaveFirst(SaveFirstQuestion question)
{
    const MessageRequest request = question == SaveFirstQuestion::kClearAll
        ? MessageRequest { QMessageBox::Warning, kAlertTitle,
              QtText(kTextClearAll, m_context.language), QMessageBox::Ok | QMessageBox::Cancel,
              QMessageBox::Cancel }
        : MessageRequest { QMessageBox::Warning, kAppTitle,
              QtText(kTextSaveChanges, m_context.language),
              QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel, QMessageBox::Yes };
    switch (m_context.prompts.Ask(&m_context.window, request)) {
    case QMessageBox::Ok:
        return SaveFirstAnswer::kOk;
    case QMessageBox::Yes:
        return SaveFirstAnswer::kYes;
    case QMessageBox::No:
        return SaveFirstAnswer::kNo;
    default:
        return SaveFirstAnswer::kCancel;
    }
}
