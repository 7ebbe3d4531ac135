// The export commands of the main window: channels exchanged with CHIRP CSV
// files, the channel sheet on a printer, in the print preview or as a PDF
// file, and the automatic backups after every completed transfer with the
// command that opens their folder.
#pragma once

#include "backups.h"
#include "channel_sheet.h"
#include "command_context.h"
#include "core/memory_image.h"

#include <optional>

class QPrinter;
class QStatusBar;

class ExportCommands {
public:
    // Says in `statusBar` what a command did.
    ExportCommands(const CommandContext& context, QStatusBar& statusBar);

    // The rows that can be represented replace the channels of their
    // Location, as one edit of the document; when some rows cannot, or values
    // were adjusted, the user sees them first and may cancel.
    void ImportCsv();
    void ExportCsv();
    void Print();
    void PrintPreview();
    // The PDF is made in memory and replaces the file atomically, so a failed
    // export leaves an existing file intact.
    void ExportPdf();
    void OpenBackupsFolder();
    // Keeps `image` of a completed transfer in the backups folder. A failure
    // is only reported: the transfer has completed all the same.
    void BackUpTransfer(BackupKind kind, const MemoryImage& image);

private:
    ChannelSheet CurrentSheet() const;
    // The code of the document's link for the sheet's corner; nothing when
    // the link is too long for a QR code.
    std::optional<SheetCode> CurrentCode() const;
    // Names the print job and proposes the PDF file after the document.
    void NamePrintJob(QPrinter& printer) const;
    // Prints the sheet; a printer that cannot start is reported.
    void PrintSheet(
        QPrinter& printer, const ChannelSheet& sheet, const std::optional<SheetCode>& code);
    // Replaces `path` by `bytes`; a failure is reported.
    bool ReplaceFile(const QString& path, const QByteArray& bytes);
    void Confirm(const QString& text);

    CommandContext m_context;
    QStatusBar& m_statusBar;
};
