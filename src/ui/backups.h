// Automatic backups: after every completed read or write the image is kept
// as a data file named after the transfer and its time, in a folder of the
// user's application data; backups older than a year are removed.
#pragma once

#include "core/memory_image.h"

#include <QDateTime>
#include <QString>

enum class BackupKind { kRead, kWrite };

constexpr int kBackupKeepDays = 365;

// <application data>/backups; the folder may not exist yet.
QString BackupsFolder();

struct BackupResult {
    QString path; // the file written; empty when it failed
    QString error; // what failed and why; empty on success
};

// Writes `image` to `folder` (created when missing) as
// "ZQ-614-read-20261215-103000.dat" or "ZQ-614-write-...", the time `now`;
// a name already taken gets "-2", "-3", ... before the extension, so no
// backup is ever replaced. Then prunes the folder (PruneBackups). A failure
// to prune is reported like a failure to write, after the backup is made.
BackupResult BackUpImage(
    const QString& folder, const MemoryImage& image, BackupKind kind, const QDateTime& now);

// Removes the backups in `folder` whose time in the name lies more than
// `keepDays` days before `now`. Only files named as BackUpImage names them are
// touched. Returns the empty text, or which files could not be removed and why.
QString PruneBackups(const QString& folder, const QDateTime& now, int keepDays = kBackupKeepDays);
