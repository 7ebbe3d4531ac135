// Automatic backups of the main window: the image after every completed
// transfer, and the command that opens the folder they are kept in.
#include "frm_main.h"

#include "core/e2prom.h"
#include "core/text_ids.h"
#include "core/text_table.h"
#include "ui_text.h"
#include "user_prompts.h"

#include <QDesktopServices>
#include <QDir>
#include <QStatusBar>
#include <QUrl>

namespace {

constexpr int kFailureShownMs = 60000;

} // namespace

// A backup that fails is only reported: the transfer has completed all the
// same, and its result stands.
void frmMain::BackUpTransfer(BackupKind kind)
{
    const BackupResult result
        = BackUpImage(BackupsFolder(), gbytE2prom, kind, QDateTime::currentDateTime());
    if (!result.error.isEmpty())
        statusBar()->showMessage(QtText(kTextBackupFailed).arg(result.error), kFailureShownMs);
    else
        Confirm(QtText(kTextBackupSaved).arg(QDir::toNativeSeparators(result.path)));
}

void frmMain::BackupsFolderCommand()
{
    const QString folder = BackupsFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder)
        || !QDesktopServices::openUrl(QUrl::fromLocalFile(folder)))
        m_prompts.Inform(this, QMessageBox::Warning, kAppTitle,
            QtText(kTextFolderNotOpened).arg(QDir::toNativeSeparators(folder)));
}
