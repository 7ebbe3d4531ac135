// The CSV commands of the main window: channels exchanged with CHIRP CSV
// files. An import edits the current document; it does not replace it.
#include "frm_main.h"

#include "core/app_state.h"
#include "core/e2prom.h"
#include "core/text_ids.h"
#include "core/text_table.h"
#include "csv_problem_report.h"
#include "document_paths.h"
#include "files/atomic_write.h"
#include "files/chirp_csv.h"
#include "ui_text.h"
#include "user_prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

const QString kFilter = QStringLiteral("CSV Files (*.csv)");
// A CSV file of 16 channels is a few kilobytes; reading stops well above.
constexpr qint64 kMaxCsvSize = 1 << 20;

} // namespace

// The rows that can be represented replace the channels of their Location;
// when some rows cannot, or values were adjusted, the user sees them first
// and may cancel, which leaves the document as it was.
void frmMain::ImportCsvCommand()
{
    const QString path = m_prompts.GetOpenFileName(this, m_lastFolder, kFilter);
    if (path.isEmpty())
        return;
    const QString shownPath = QDir::toNativeSeparators(path);
    QFile file(path);
    QByteArray text;
    if (file.open(QIODevice::ReadOnly))
        text = file.read(kMaxCsvSize + 1);
    if (file.error() != QFileDevice::NoError) {
        m_prompts.Inform(this, QMessageBox::Warning, kAppTitle,
            shownPath + QStringLiteral(": ") + file.errorString());
        return;
    }
    if (text.size() > kMaxCsvSize) {
        m_prompts.Inform(
            this, QMessageBox::Warning, kAppTitle, QtText(kTextTooLarge).arg(shownPath));
        return;
    }
    m_lastFolder = QFileInfo(path).absolutePath();

    const CsvRead read = ReadChirpCsv(text.toStdString());
    if (!ConfirmCsvRows(m_prompts, this, read, !read.channels.empty(), shownPath,
            QtText(kTextNothingToImport).arg(shownPath), QtText(kTextImportChoice)))
        return;
    UpdateE2prom();
    ImportCsvChannels(gbytE2prom, read.channels);
    RefreshData();
}

void frmMain::ExportCsvCommand()
{
    UpdateE2prom();
    const QString path = m_prompts.GetSaveFileName(
        this, ProposedExportPath(m_lastFolder, gstrFileName, QStringLiteral("csv")), kFilter);
    if (path.isEmpty())
        return;
    const std::string text = ExportChannelsCsv(gbytE2prom);
    const std::string error = ReplaceFileAtomically(
        FileSystemName(path), std::vector<std::uint8_t>(text.begin(), text.end()));
    if (!error.empty()) {
        m_prompts.Inform(this, QMessageBox::Warning, kAppTitle, QString::fromLocal8Bit(error));
        return;
    }
    m_lastFolder = QFileInfo(path).absolutePath();
    const ProgrammedChannels programmed = Programmed();
    const auto count = std::count(programmed.begin(), programmed.end(), true);
    Confirm(QtText(kTextCsvExported).arg(count).arg(QDir::toNativeSeparators(path)));
}
