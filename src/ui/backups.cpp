#include "backups.h"

#include "files/data_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QStringList>

#include <filesystem>
#include <system_error>

namespace {

const QString kStampFormat = QStringLiteral("yyyyMMdd-HHmmss");

// "ZQ-614-read-20261215-103000.dat", with "-2", "-3", ... when the second was
// taken; the first group is the time.
const QRegularExpression& BackupNamePattern()
{
    static const QRegularExpression pattern(
        QStringLiteral(R"(^ZQ-614-(?:read|write)-(\d{8}-\d{6})(?:-\d+)?\.dat$)"));
    return pattern;
}

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// A free name for a backup made at `now`; taken names get a counter.
QString FreeBackupPath(const QDir& folder, BackupKind kind, const QDateTime& now)
{
    const QString stem
        = QStringLiteral("ZQ-614-%1-%2")
              .arg(kind == BackupKind::kRead ? QStringLiteral("read") : QStringLiteral("write"),
                  now.toString(kStampFormat));
    QString path = folder.filePath(stem + QStringLiteral(".dat"));
    for (int counter = 2; QFileInfo(path).exists() || QFileInfo(path).isSymLink(); ++counter)
        path = folder.filePath(stem + QStringLiteral("-%1.dat").arg(counter));
    return path;
}

} // namespace

QString BackupsFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("backups"));
}

BackupResult BackUpImage(
    const QString& folder, const MemoryImage& image, BackupKind kind, const QDateTime& now)
{
    if (folder.isEmpty())
        return { {}, QStringLiteral("the system names no folder for application data") };
    std::error_code error;
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (error)
        return { {},
            QStringLiteral("cannot create the folder %1: %2")
                .arg(Native(folder), QString::fromLocal8Bit(error.message())) };

    const QString path = FreeBackupPath(QDir(folder), kind, now);
    const Result<void> written = WriteDataFile(QFile::encodeName(path).toStdString(), image);
    if (!written)
        return { {}, QString::fromLocal8Bit(ErrorText(written.Failure(), Language::kEnglish)) };
    return { path, PruneBackups(folder, now) };
}

QString PruneBackups(const QString& folder, const QDateTime& now, int keepDays)
{
    const QDir dir(folder);
    const QDateTime oldestKept = now.addDays(-keepDays);
    QStringList failures;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        const QRegularExpressionMatch match = BackupNamePattern().match(name);
        if (!match.hasMatch())
            continue;
        const QDateTime made = QDateTime::fromString(match.captured(1), kStampFormat);
        if (!made.isValid() || made >= oldestKept)
            continue;
        QFile file(dir.filePath(name));
        if (!file.remove())
            failures << QStringLiteral("cannot remove the old backup %1: %2")
                            .arg(Native(file.fileName()), file.errorString());
    }
    return failures.join(QStringLiteral("; "));
}
