// Automatic backups without a window: names, never replacing a backup,
// pruning only our own old files, and failures reported as text.
#include "files/data_file.h"
#include "ui/backups.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// A fixed clock makes the backup names predictable; each name carries this date and time.
const QDateTime kNow(QDate(2026, 12, 15), QTime(10, 30, 0));

// One byte is set to the marker so backups written from different images can be told apart when
// read back.
MemoryImage ImageWith(std::uint8_t marker)
{
    MemoryImage image = DefaultImage();
    image[0x300] = marker;
    return image;
}

// Creates an empty file. An ASSERT failure here returns only from this helper.
void Touch(const QString& path)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
}

QStringList Entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::Files, QDir::Name);
}

} // namespace

// Backups of the same kind at the same second must not overwrite each other. The second read
// backup gets a "-2" suffix, while the write backup's name already differs by kind.
TEST(Backups, WritesANamedDataFileAndNeverReplacesOne)
{
    QTemporaryDir home;
    const QString folder = home.filePath("data/backups"); // made when missing
    const BackupResult first = BackUpImage(folder, ImageWith(1), BackupKind::kRead, kNow);
    const BackupResult second = BackUpImage(folder, ImageWith(2), BackupKind::kRead, kNow);
    const BackupResult third = BackUpImage(folder, ImageWith(3), BackupKind::kWrite, kNow);
    for (const BackupResult& result : { first, second, third })
        EXPECT_TRUE(result.error.isEmpty()) << result.error.toStdString();

    // The list is sorted by name, so "...-103000-2.dat" comes before "...-103000.dat": '-' sorts
    // before '.'.
    EXPECT_EQ(Entries(folder),
        QStringList({ "ZQ-614-read-20261215-103000-2.dat", "ZQ-614-read-20261215-103000.dat",
            "ZQ-614-write-20261215-103000.dat" }));
    // The returned path is the full path inside the folder, not just the file name.
    EXPECT_EQ(first.path, QDir(folder).filePath("ZQ-614-read-20261215-103000.dat"));
    const std::pair<QString, std::uint8_t> expected[]
        = { { first.path, 1 }, { second.path, 2 }, { third.path, 3 } };
    for (const auto& [path, marker] : expected) {
        const Result<MemoryImage> read = ReadDataFile(QFile::encodeName(path).toStdString());
        ASSERT_TRUE(read) << path.toStdString();
        EXPECT_EQ(read.Value(), ImageWith(marker)) << path.toStdString();
    }
}

// From the cases, pruning removes a file only if three things hold. Its name must match the backup
// pattern exactly, with a real date. It must be more than 365 days older than now. And it must not
// be among the newest 50 backups. Exactly 365 days is kept, one second more is removed, and other
// names are left alone.
TEST(Backups, PrunesOnlyOwnBackupsOlderThanAYearBeyondTheNewest50)
{
    QTemporaryDir home;
    const QString folder = home.path();
    const QStringList removed = { "ZQ-614-read-20251214-103000.dat", // 366 days
        "ZQ-614-write-20251215-102959-3.dat", // 365 days and a second
        "ZQ-614-read-20200101-000000.dat" };
    QStringList kept = { "ZQ-614-read-20251215-103000.dat", // exactly 365 days
        "ZQ-614-read-20200101-000000.dat.bak", "ZQ-614-read-2020-01-01.dat",
        "ZQ-614-read-20201301-000000.dat", // no such month
        "notes-20200101-000000.dat", "radio.dat" };
    // Fifty backups are newer than the ones removed: 49 of this month and the
    // one of exactly a year ago.
    for (int second = 0; second < 49; ++second)
        kept << QStringLiteral("ZQ-614-write-20261201-0000%1.dat")
                    .arg(second, 2, 10, QLatin1Char('0'));
    // Every name is created empty; pruning goes by names only, so no content is needed.
    for (const QString& name : removed + kept)
        Touch(QDir(folder).filePath(name));

    // An empty string means pruning found no error.
    EXPECT_EQ(PruneBackups(folder, kNow), QString());
    // Entries returns names in sorted order, so the expectation is sorted to match.
    kept.sort();
    EXPECT_EQ(Entries(folder), kept);

    // A new backup prunes as well.
    Touch(QDir(folder).filePath(removed.first()));
    // Writing a backup also prunes, so the recreated old file disappears.
    EXPECT_TRUE(BackUpImage(folder, ImageWith(0), BackupKind::kRead, kNow).error.isEmpty());
    EXPECT_FALSE(QFile::exists(QDir(folder).filePath(removed.first())));
}

// Failures come back in BackupResult.error with an empty path, for callers to show. The message
// names the folder that could not be made.
TEST(Backups, FailureIsReportedNotThrown)
{
    QTemporaryDir home;
    const QString blocker = home.filePath("backups"); // a file where the folder belongs
    Touch(blocker);
    const BackupResult result = BackUpImage(blocker, ImageWith(0), BackupKind::kWrite, kNow);
    EXPECT_TRUE(result.path.isEmpty());
    EXPECT_TRUE(result.error.startsWith("cannot create the folder " + blocker + ": "))
        << result.error.toStdString();

    // An empty folder path is a failure too, with some error text.
    const BackupResult nowhere = BackUpImage(QString(), ImageWith(0), BackupKind::kRead, kNow);
    EXPECT_TRUE(nowhere.path.isEmpty());
    EXPECT_FALSE(nowhere.error.isEmpty());
}
