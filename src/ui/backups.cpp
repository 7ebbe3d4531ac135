/*
 * Writes memory images as backup files and prunes old ones. BackUpImage creates the folder if
 * needed and picks an unused name through BackupName, with the time broken into fields. It then
 * writes the image with WriteDataFile and calls PruneBackups. Pruning lists the folder and keeps
 * only the names ReadBackupName accepts. It sorts them oldest first and removes the indices
 * BackupsToDrop returns.
 */
#include "backups.h"

#include "files/data_file.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <QStringList>

#include <algorithm>
#include <filesystem>
#include <system_error>
#include <tuple>
#include <vector>

namespace {

BackupTime TimeOf(const QDateTime& time)
{
    const QDate date = time.date();
    const QTime clock = time.time();
    return { date.year(), date.month(), date.day(), clock.hour(), clock.minute(), clock.second() };
}

QString Native(const QString& path) { return QDir::toNativeSeparators(path); }

// A free name for a backup made at `now`; taken names get a number.
QString FreeBackupPath(const QDir& folder, BackupKind kind, const QDateTime& now)
{
    // Numbers count up from 1 until a name is free.
    const auto pathOf = [&](int number) {
        return folder.filePath(QString::fromStdString(BackupName(kind, TimeOf(now), number)));
    };
    int number = 1;
    QString path = pathOf(number);
    // QFileInfo::exists follows links and is false for a dangling one, so the link check also
    // counts such a name as taken.
    while (QFileInfo(path).exists() || QFileInfo(path).isSymLink())
        path = pathOf(++number);
    return path;
}

} // namespace

QString BackupsFolder()
{
    const QString data = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    // Empty when the system offers no writable data location, which BackUpImage reports.
    return data.isEmpty() ? QString() : QDir(data).filePath(QStringLiteral("backups"));
}

BackupResult BackUpImage(
    const QString& folder, const MemoryImage& image, BackupKind kind, const QDateTime& now)
{
    if (folder.isEmpty())
        return { {}, QStringLiteral("the system names no folder for application data") };
    std::error_code error;
    // The path goes through QFile::encodeName, so the file system sees the local 8-bit form of the
    // name.
    std::filesystem::create_directories(QFile::encodeName(folder).toStdString(), error);
    if (error)
        return { {},
            QStringLiteral("cannot create the folder %1: %2")
                .arg(Native(folder), QString::fromLocal8Bit(error.message())) };

    const QString path = FreeBackupPath(QDir(folder), kind, now);
    const Result<void> written = WriteDataFile(QFile::encodeName(path).toStdString(), image);
    if (!written)
        return { {}, QString::fromLocal8Bit(ErrorText(written.Failure(), Language::kEnglish)) };
    // A successful backup returns its path together with any pruning error.
    return { path, PruneBackups(folder, now) };
}

QString PruneBackups(const QString& folder, const QDateTime& now)
{
    struct Found {
        BackupNameParts parts;
        QString name;
    };
    const QDir dir(folder);
    std::vector<Found> backups;
    for (const QString& name : dir.entryList(QDir::Files | QDir::Hidden)) {
        if (const auto parts = ReadBackupName(name.toStdString()))
            backups.push_back({ *parts, name });
    }
    const auto order = [](const Found& found) {
        const BackupTime& made = found.parts.made;
        return std::make_tuple(made.year, made.month, made.day, made.hour, made.minute, made.second,
            found.parts.number);
    };
    // Sorting by the time fields and then the number puts backups oldest first, with two from the
    // same second ordered by number. The indices BackupsToDrop returns refer to this order.
    std::sort(backups.begin(), backups.end(),
        [&](const Found& left, const Found& right) { return order(left) < order(right); });
    std::vector<BackupTime> made;
    for (const Found& found : backups)
        made.push_back(found.parts.made);

    QStringList failures;
    // A failed removal is recorded, and the remaining files are still tried.
    for (const std::size_t index : BackupsToDrop(made, TimeOf(now))) {
        QFile file(dir.filePath(backups[index].name));
        if (!file.remove())
            failures << QStringLiteral("cannot remove the old backup %1: %2")
                            .arg(Native(file.fileName()), file.errorString());
    }
    return failures.join(QStringLiteral("; "));
}
