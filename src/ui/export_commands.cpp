#include "export_commands.h"

#include "channel_sheet.h"
#include "csv_channel_rows.h"
#include "csv_problem_report.h"
#include "document_link.h"
#include "document_paths.h"
#include "edited_document.h"
#include "files/atomic_write.h"
#include "files/chirp_reader.h"
#include "files/chirp_writer.h"
#include "files/file_size_limit.h"
#include "ui_text.h"
#include "user_prompts.h"

#include <QDate>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStatusBar>
#include <QUrl>

namespace {

const QString kCsvFilter = QStringLiteral("CSV Files (*.csv)");
const QString kPdfFilter = QStringLiteral("PDF Files (*.pdf)");
// How long the status bar says what a command did, and that a backup failed.
constexpr int kConfirmationShownMs = 10000;
constexpr int kFailureShownMs = 60000;

QString PrinterName(const QPrinter& printer)
{
    return printer.outputFileName().isEmpty() ? printer.printerName()
                                              : QDir::toNativeSeparators(printer.outputFileName());
}

} // namespace

ExportCommands::ExportCommands(const CommandContext& context, QStatusBar& statusBar)
    : m_context(context)
    , m_statusBar(statusBar)
{
}

void ExportCommands::Confirm(const QString& text)
{
    m_statusBar.showMessage(text, kConfirmationShownMs);
}

void ExportCommands::ImportCsv()
{
    const Language language = m_context.language;
    const QString path
        = m_context.prompts.GetOpenFileName(&m_context.window, m_context.lastFolder, kCsvFilter);
    if (path.isEmpty())
        return;
    const QString shownPath = QDir::toNativeSeparators(path);
    QFile file(path);
    QByteArray text;
    if (file.open(QIODevice::ReadOnly))
        text = file.read(static_cast<qint64>(kMaxFileSize) + 1);
    if (file.error() != QFileDevice::NoError) {
        m_context.prompts.Inform(&m_context.window, QMessageBox::Warning, kAppTitle,
            shownPath + QStringLiteral(": ") + file.errorString());
        return;
    }
    if (static_cast<std::size_t>(text.size()) > kMaxFileSize) {
        m_context.prompts.Inform(&m_context.window, QMessageBox::Warning, kAppTitle,
            QtText(kTextTooLarge, language).arg(shownPath));
        return;
    }
    m_context.lastFolder = QFileInfo(path).absolutePath();

    const CsvRead read = ReadChirpCsv(text.toStdString());
    if (!ConfirmCsvRows(m_context.prompts, &m_context.window, language, read,
            !read.channels.empty(), shownPath,
            QtText(kTextNothingToImport, language).arg(shownPath),
            QtText(kTextImportChoice, language)))
        return;
    m_context.document.Edit([&](Document& document) {
        return document.ImportChannels(ChannelsByLocation(read.channels));
    });
}

void ExportCommands::ExportCsv()
{
    const Document& document = m_context.document.Get();
    const QString path = m_context.prompts.GetSaveFileName(&m_context.window,
        ProposedExportPath(m_context.lastFolder, document.FileName(), QStringLiteral("csv")),
        kCsvFilter);
    if (path.isEmpty())
        return;
    if (!ReplaceFile(path, QByteArray::fromStdString(ExportChannelsCsv(document.Image()))))
        return;
    m_context.lastFolder = QFileInfo(path).absolutePath();
    Confirm(QtText(kTextCsvExported, m_context.language)
                .arg(document.ProgrammedChannels().size())
                .arg(QDir::toNativeSeparators(path)));
}

bool ExportCommands::ReplaceFile(const QString& path, const QByteArray& bytes)
{
    const Result<void> written = ReplaceFileAtomically(
        FileSystemName(path), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    if (written)
        return true;
    m_context.prompts.Inform(&m_context.window, QMessageBox::Warning, kAppTitle,
        QString::fromLocal8Bit(ErrorText(written.Failure(), m_context.language)));
    return false;
}

ChannelSheet ExportCommands::CurrentSheet() const
{
    const Document& document = m_context.document.Get();
    const QDate today = QDate::currentDate();
    return BuildChannelSheet(document, m_context.language, WindowCaption(document).toStdString(),
        { today.year(), today.month(), today.day() });
}

// Printing to a file proposes the output file the printer names. Naming it
// switches the printer to PDF output, so the printer chosen before is chosen
// again: the print dialog still offers it first.
void ExportCommands::NamePrintJob(QPrinter& printer) const
{
    const Document& document = m_context.document.Get();
    const PrintNames names = DocumentPrintNames(document.FileName(), !document.NeedsSaveAs());
    printer.setDocName(names.jobName);
    const QString printerName = printer.printerName();
    printer.setOutputFileName(names.pdfPath);
    if (!printerName.isEmpty())
        printer.setPrinterName(printerName);
}

std::optional<SheetCode> ExportCommands::CurrentCode() const
{
    std::optional<QrCode> code = EncodeQr(DocumentLink(m_context.document.Get()));
    if (!code)
        return std::nullopt;
    return SheetCode { std::move(*code), QtText(kTextScanToOpen, m_context.language) };
}

void ExportCommands::PrintSheet(
    QPrinter& printer, const ChannelSheet& sheet, const std::optional<SheetCode>& code)
{
    if (!PaintChannelSheet(printer, sheet, code))
        m_context.prompts.Inform(&m_context.window, QMessageBox::Warning, kAppTitle,
            QtText(kTextPrintFailed, m_context.language).arg(PrinterName(printer)));
}

void ExportCommands::Print()
{
    const ChannelSheet sheet = CurrentSheet();
    const std::optional<SheetCode> code = CurrentCode();
    QPrinter printer(QPrinter::HighResolution);
    NamePrintJob(printer);
    QPrintDialog dialog(&printer, &m_context.window);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    if (m_context.prompts.RunDialog(dialog) == QDialog::Accepted)
        PrintSheet(printer, sheet, code);
}

void ExportCommands::PrintPreview()
{
    const ChannelSheet sheet = CurrentSheet();
    const std::optional<SheetCode> code = CurrentCode();
    QPrinter printer(QPrinter::HighResolution);
    NamePrintJob(printer);
    QPrintPreviewDialog preview(&printer, &m_context.window);
    preview.setObjectName(QStringLiteral("dlgPrintPreview"));
    preview.setWindowTitle(QtText(kTextPreviewTitle, m_context.language));
    preview.resize(m_context.window.size());
    // Asked for the preview's pages and again when printed from the preview.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &m_context.window,
        [this, &sheet, &code](QPrinter* target) { PrintSheet(*target, sheet, code); });
    m_context.prompts.RunDialog(preview);
}

void ExportCommands::ExportPdf()
{
    const ChannelSheet sheet = CurrentSheet();
    const QString path = m_context.prompts.GetSaveFileName(&m_context.window,
        ProposedExportPath(
            m_context.lastFolder, m_context.document.Get().FileName(), QStringLiteral("pdf")),
        kPdfFilter);
    if (path.isEmpty())
        return;
    const QString shownPath = QDir::toNativeSeparators(path);
    const QByteArray pdf = ChannelSheetPdf(sheet, CurrentCode());
    if (pdf.isEmpty()) {
        m_context.prompts.Inform(&m_context.window, QMessageBox::Warning, kAppTitle,
            QtText(kTextPdfNotMade, m_context.language).arg(shownPath));
        return;
    }
    if (!ReplaceFile(path, pdf))
        return;
    m_context.lastFolder = QFileInfo(path).absolutePath();
    Confirm(QtText(kTextPdfExported, m_context.language).arg(shownPath));
}

void ExportCommands::OpenBackupsFolder()
{
    const QString folder = BackupsFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)
        || !QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        m_context.prompts.Inform(&m_context.window, QMessageBox::Warning, kAppTitle,
            QtText(kTextFolderNotOpened, m_context.language).arg(QDir::toNativeSeparators(folder)));
}

void ExportCommands::BackUpTransfer(BackupKind kind, const MemoryImage& image)
{
    const BackupResult result
        = BackUpImage(BackupsFolder(), image, kind, QDateTime::currentDateTime());
    if (!result.error.isEmpty())
        m_statusBar.showMessage(
            QtText(kTextBackupFailed, m_context.language).arg(result.error), kFailureShownMs);
    else
        Confirm(QtText(kTextBackupSaved, m_context.language)
                    .arg(QDir::toNativeSeparators(result.path)));
}
