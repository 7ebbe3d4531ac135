// The print commands of the main window: the channel sheet on a printer, in
// the print preview, or as a PDF file.
#include "frm_main.h"

#include "channel_sheet.h"
#include "core/app_state.h"
#include "core/e2prom.h"
#include "core/text_ids.h"
#include "core/text_table.h"
#include "document_paths.h"
#include "files/atomic_write.h"
#include "ui_text.h"
#include "user_prompts.h"

#include <QDir>
#include <QFileInfo>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>

namespace {

const QString kPdfFilter = QStringLiteral("PDF Files (*.pdf)");

QString PrinterName(const QPrinter& printer)
{
    return printer.outputFileName().isEmpty() ? printer.printerName()
                                              : QDir::toNativeSeparators(printer.outputFileName());
}

} // namespace

// Pending edits are stored first, so the sheet shows what the window shows.
ChannelSheet frmMain::CurrentSheet()
{
    UpdateE2prom();
    return BuildChannelSheet(gbytE2prom, ModifyCaption(), QDate::currentDate());
}

// Printing to a file proposes the output file the printer names. Naming it
// switches the printer to PDF output, so the printer chosen before is chosen
// again: the print dialog still offers it first.
void frmMain::NamePrintJob(QPrinter& printer) const
{
    const PrintNames names = DocumentPrintNames(gstrFileName, HasOwnFile());
    printer.setDocName(names.jobName);
    const QString printerName = printer.printerName();
    printer.setOutputFileName(names.pdfPath);
    if (!printerName.isEmpty())
        printer.setPrinterName(printerName);
}

void frmMain::PrintSheet(QPrinter& printer, const ChannelSheet& sheet)
{
    if (!PaintChannelSheet(printer, sheet))
        m_prompts.Inform(this, QMessageBox::Warning, kAppTitle,
            QtText(kTextPrintFailed).arg(PrinterName(printer)));
}

void frmMain::PrintCommand()
{
    const ChannelSheet sheet = CurrentSheet();
    QPrinter printer(QPrinter::HighResolution);
    NamePrintJob(printer);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("dlgPrint"));
    if (m_prompts.RunDialog(dialog) == QDialog::Accepted)
        PrintSheet(printer, sheet);
}

void frmMain::PrintPreviewCommand()
{
    const ChannelSheet sheet = CurrentSheet();
    QPrinter printer(QPrinter::HighResolution);
    NamePrintJob(printer);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("dlgPrintPreview"));
    preview.setWindowTitle(QtText(kTextPreviewTitle));
    preview.resize(size());
    // Asked for the preview's pages and again when printed from the preview.
    connect(&preview, &QPrintPreviewDialog::paintRequested, this,
        [this, &sheet](QPrinter* target) { PrintSheet(*target, sheet); });
    m_prompts.RunDialog(preview);
}

// The PDF is made in memory and replaces the file atomically, so a failed
// export leaves an existing file intact.
void frmMain::ExportPdfCommand()
{
    const ChannelSheet sheet = CurrentSheet();
    const QString path = m_prompts.GetSaveFileName(
        this, ProposedExportPath(m_lastFolder, gstrFileName, QStringLiteral("pdf")), kPdfFilter);
    if (path.isEmpty())
        return;
    const QString shownPath = QDir::toNativeSeparators(path);
    const QByteArray pdf = ChannelSheetPdf(sheet);
    if (pdf.isEmpty()) {
        m_prompts.Inform(
            this, QMessageBox::Warning, kAppTitle, QtText(kTextPdfNotMade).arg(shownPath));
        return;
    }
    const std::string error = ReplaceFileAtomically(
        FileSystemName(path), std::vector<std::uint8_t>(pdf.begin(), pdf.end()));
    if (!error.empty()) {
        m_prompts.Inform(this, QMessageBox::Warning, kAppTitle, QString::fromLocal8Bit(error));
        return;
    }
    m_lastFolder = QFileInfo(path).absolutePath();
    Confirm(QtText(kTextPdfExported).arg(shownPath));
}
