// Automatic backups through the window: a completed transfer leaves a
// backup, a failed one does not, a failure to back up shows in the status bar
// without undoing the transfer, and the menu opens the folder.
#include "files/data_file.h"
#include "ui/backups.h"
#include "ui_fixture.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStatusBar>
#include <QTest>
#include <QUrl>

namespace {

// Names of this program's backup files in the backups folder, sorted by name. A folder that does
// not exist yields an empty list.
QStringList Backups()
{
    return QDir(BackupsFolder()).entryList({ "ZQ-614-*.dat" }, QDir::Files, QDir::Name);
}

// A backup that cannot be read gives a default image, so the comparison that follows fails instead
// of the test crashing.
MemoryImage BackedUpImage(const QString& name)
{
    const Result<MemoryImage> read
        = ReadDataFile(QFile::encodeName(QDir(BackupsFolder()).filePath(name)).toStdString());
    return read ? read.Value() : MemoryImage {};
}

} // namespace

// Receives what the window asks the desktop to open.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    // Each URL handed to Open, in the order received.
    QList<QUrl> opened;
public slots:
    void Open(const QUrl& url) { opened.append(url); }
};

class BackupCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void completedTransfersAreBackedUp()
    {
        WindowFixture fixture;
        // The backups folder lies under the fixture's data home, so the test's files stay out of
        // any other folder.
        QVERIFY(BackupsFolder().startsWith(fixture.dataHome.path()));

        fixture.Click("miTRead"); // fails: nothing to keep
        QCOMPARE(Backups(), QStringList());

        // Only with a radio image set does the read succeed and leave a backup.
        fixture.link.radioImage = SampleImage();
        fixture.Click("miTRead");
        QCOMPARE(Backups().size(), 1);
        QVERIFY(Backups()[0].startsWith("ZQ-614-read-"));
        QCOMPARE(BackedUpImage(Backups()[0]), SampleImage());
        // The status bar names the new backup file.
        QVERIFY(fixture.window->statusBar()->currentMessage().contains(Backups()[0]));

        fixture.Click("miTWrite");
        const QStringList written = Backups().filter("ZQ-614-write-");
        QCOMPARE(written.size(), 1);
        // The write backup holds exactly the image that was sent to the radio.
        QCOMPARE(BackedUpImage(written[0]), *fixture.link.written);
    }

    void failureShowsInStatusBarAndTheReadStands()
    {
        WindowFixture fixture;
        // The parent folder must exist for the blocker file to sit at the backups folder's path,
        // which makes creating that folder fail.
        QVERIFY(QDir().mkpath(QFileInfo(BackupsFolder()).path()));
        QFile blocker(BackupsFolder()); // a file where the folder belongs
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        fixture.link.radioImage = SampleImage();
        fixture.Click("miTRead");

        const QString message = fixture.window->statusBar()->currentMessage();
        // The status message is the window's prefix followed by the backup's own error text, which
        // begins "cannot create the folder".
        QVERIFY2(message.startsWith("自动备份出现问题（传输本身已完成）：cannot create the folder"),
            qPrintable(message));
        // The backup failure raises no dialog, and the read still took effect: image, grid cell
        // and file name all show it.
        QVERIFY(fixture.prompts.asked.isEmpty());
        QCOMPARE(fixture.Shown().Image(), SampleImage());
        QCOMPARE(CellText(*fixture.window, 1, 1), QStringLiteral("439.12500"));
        QCOMPARE(fixture.Shown().FileName(), std::string("ZQ-614.dat"));
    }

    void menuOpensTheFolderCreatingItFirst()
    {
        WindowFixture fixture;
        UrlRecorder recorder;
        // Routes file URLs to the recorder's slot, which is found by name, so Open must stay a
        // slot. The handler is removed straight away so nothing after the click is routed.
        QDesktopServices::setUrlHandler("file", &recorder, "Open");
        fixture.Click("miFBackups");
        QDesktopServices::unsetUrlHandler("file");

        QCOMPARE(recorder.opened, QList<QUrl>({ QUrl::fromLocalFile(BackupsFolder()) }));
        // The menu command created the missing folder before opening it.
        QVERIFY(QFileInfo(BackupsFolder()).isDir());
        QVERIFY(fixture.prompts.asked.isEmpty());
    }
};

QTEST_MAIN(BackupCommandsTest)
#include "backup_commands_test.moc"
