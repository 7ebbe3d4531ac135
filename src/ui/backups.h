// Automatic backups: after every completed read or write the image is kept
// as a data file named after the transfer and its time, in a folder of the
// user's application data; the session's policy (session/backup_policy.h)
// names them and says which to remove.
#pragma once

#include "core/memory_image.h"
#include "session/backup_policy.h"

#include <QDateTime>
#include <QString>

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

// Removes the backups in `folder` that the policy drops at `now` (older than
// a year and not among the newest 50). Only files named as BackUpImage names
// them are touched. Returns the empty text, or which files could not be
// removed and why.
QString PruneBackups(const QString& folder, const QDateTime& now);
