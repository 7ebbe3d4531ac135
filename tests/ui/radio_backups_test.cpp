// Automatic backups end to end: the window reads and writes the virtual radio
// through the real clone dialog on a pseudo-terminal, and each completed
// transfer leaves one backup holding the image the window then has.
#include "after_write.h"
#include "bar_transfer.h"
#include "files/data_file.h"
#include "link/clone_protocol.h"
#include "radio_thread.h"
#include "scripted_prompt.h"
#include "ui/backups.h"
#include "ui/link_dialogs.h"
#include "ui_fixture.h"

#include <QDialog>
#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTest>

#include <algorithm>

namespace {

QStringList Backups(const QString& kind)
{
    return QDir(BackupsFolder())
        .entryList({ QStringLiteral("ZQ-614-%1-*.dat").arg(kind) }, QDir::Files, QDir::Name);
}

MemoryImage BackedUpImage(const QString& name)
{
    const Result<MemoryImage> read
        = ReadDataFile(QFile::encodeName(QDir(BackupsFolder()).filePath(name)).toStdString());
    return read ? read.Value() : MemoryImage {};
}

} // namespace

class RadioBackupsTest : public QObject {
    Q_OBJECT

private slots:
    void cleanup() { qunsetenv("ZQ614_PORTS"); }

    void readAndWriteWithTheRadioEachLeaveOneBackup()
    {
        const MemoryImage blank = DefaultImage();
        RadioThread source(SampleImage());
        RadioThread target(blank);
        if (source.DevicePath().isEmpty() || target.DevicePath().isEmpty())
            QSKIP(qPrintable(QStringLiteral("no pseudo-terminal: ")
                + QString::fromStdString(source.Error() + target.Error())));
        SerialLinkDialogs radioLink;
        WindowFixture fixture(&radioLink);
        ScriptedPrompt cloneMessages; // a failure question gets OK, which cancels
        MemoryImage expected = fixture.Shown().Image();
        CopyClonedRanges(kZq614.clone, SampleImage(), expected);

        TransferFromBar(fixture, source, "miTRead");

        QCOMPARE(cloneMessages.asked.size(), size_t { 1 });
        QCOMPARE(cloneMessages.asked[0].request.text, QStringLiteral("读取完毕"));
        QCOMPARE(fixture.Shown().Image(), expected);
        QCOMPARE(CellText(*fixture.window, 1, 1), QStringLiteral("439.12500"));
        const QStringList read = Backups("read");
        QCOMPARE(read.size(), 1);
        QCOMPARE(BackedUpImage(read[0]), fixture.Shown().Image());
        QVERIFY(fixture.window->statusBar()->currentMessage().contains(read[0]));
        QCOMPARE(Backups("write"), QStringList());

        // A second radio, still blank, shows that the write carries the image.
        TransferFromBar(fixture, target, "miTWrite");

        QCOMPARE(cloneMessages.asked.size(), size_t { 2 });
        QCOMPARE(cloneMessages.asked[1].request.text, QStringLiteral("写入完毕"));
        QCOMPARE(target.Radio().Memory(), AfterWrite(blank, fixture.Shown().Image()));
        const QStringList written = Backups("write");
        QCOMPARE(written.size(), 1);
        QCOMPARE(BackedUpImage(written[0]), fixture.Shown().Image());
        QCOMPARE(Backups("read"), read);
        QVERIFY(fixture.prompts.asked.isEmpty());
    }

    // Show changes before writing: Write reads the radio, keeps what it held
    // as a before-write backup and shows the changes; Cancel writes nothing
    // and says so, Write writes.
    void writeShownFirstKeepsWhatTheRadioHeld()
    {
        const MemoryImage held = DefaultImage();
        RadioThread radio(held);
        if (radio.DevicePath().isEmpty())
            QSKIP(qPrintable(
                QStringLiteral("no pseudo-terminal: ") + QString::fromStdString(radio.Error())));
        SerialLinkDialogs radioLink;
        WindowFixture fixture(&radioLink);
        ScriptedPrompt cloneMessages;
        fixture.Click("miTPreview");
        fixture.Put(SampleImage());
        QStringList shown;
        int answer = QDialog::Rejected;
        fixture.prompts.dialogAnswer = [&](QDialog& dialog) {
            shown << dialog.windowTitle();
            return answer;
        };

        TransferFromBar(fixture, radio, "miTWrite");

        QCOMPARE(shown, QStringList({ QStringLiteral("写入将对对讲机做的更改") }));
        QCOMPARE(cloneMessages.asked.size(), size_t { 1 });
        QCOMPARE(cloneMessages.asked[0].request.text, QStringLiteral("未向对讲机写入任何内容。"));
        QCOMPARE(radio.Radio().Memory(), held);
        const QStringList before = Backups("before-write");
        QCOMPARE(before.size(), 1);
        MemoryImage expected = fixture.Shown().Image();
        CopyClonedRanges(kZq614.clone, held, expected);
        QCOMPARE(BackedUpImage(before[0]), expected);
        QCOMPARE(Backups("write"), QStringList());

        answer = QDialog::Accepted;
        TransferFromBar(fixture, radio, "miTWrite");

        QCOMPARE(cloneMessages.asked.size(), size_t { 2 });
        QCOMPARE(cloneMessages.asked[1].request.text, QStringLiteral("写入完毕"));
        QCOMPARE(radio.Radio().Memory(), AfterWrite(held, fixture.Shown().Image()));
        QCOMPARE(Backups("before-write").size(), 2);
        QCOMPARE(Backups("write").size(), 1);
    }
};

QTEST_MAIN(RadioBackupsTest)
#include "radio_backups_test.moc"
