// File ▸ Compare with File... and Transfer ▸ Compare with Radio: the
// differences dialog shows what the other side shows differently, and the
// document keeps its image, history, name and saved state.
#include "bar_transfer.h"
#include "files/data_file.h"
#include "radio_thread.h"
#include "scripted_prompt.h"
#include "ui/backups.h"
#include "ui/link_dialogs.h"
#include "ui_fixture.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QDir>
#include <QLabel>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

namespace {

// What the differences dialog showed.
struct Shown {
    QString title;
    QStringList headers;
    QStringList rows; // "where|field|this document|other side"
    QString noDifferences; // empty when the table was shown
    QStringList buttons;
};

Shown Contents(const QDialog& dialog)
{
    Shown shown;
    shown.title = dialog.windowTitle();
    if (const auto* table = dialog.findChild<QTableWidget*>()) {
        for (int column = 0; column < table->columnCount(); ++column)
            shown.headers << table->horizontalHeaderItem(column)->text();
        for (int row = 0; row < table->rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table->columnCount(); ++column)
                cells << table->item(row, column)->text();
            shown.rows << cells.join(QLatin1Char('|'));
        }
    }
    if (const auto* same = dialog.findChild<QLabel*>(QStringLiteral("NoDifferences")))
        shown.noDifferences = same->text();
    for (const QAbstractButton* button : dialog.findChild<QDialogButtonBox*>()->buttons())
        shown.buttons << button->text();
    return shown;
}

// The document as far as a comparison must leave it alone.
struct DocumentState {
    MemoryImage image;
    QString caption;
    bool canUndo;
    bool differsFromSaved;

    explicit DocumentState(const WindowFixture& fixture)
        : image(fixture.Shown().Image())
        , caption(fixture.window->windowTitle())
        , canUndo(fixture.Shown().CanUndo())
        , differsFromSaved(fixture.Shown().DiffersFromSaved())
    {
    }
    bool operator==(const DocumentState& other) const
    {
        return image == other.image && caption == other.caption && canUndo == other.canUndo
            && differsFromSaved == other.differsFromSaved;
    }
};

// The sample image with channel 1 received on 438.5 MHz and channel 2
// programmed.
MemoryImage ChangedSample()
{
    MemoryImage image = SampleImage();
    Channel first = ReadChannel(image, 1, kZq614.band);
    first.rx = Mhz(438.5);
    WriteChannel(image, 1, first);
    WriteChannel(image, 2, MakeChannel(446.00625, 446.00625));
    return image;
}

const QStringList kChangedRows = { "CH 1|Rx Freq|439.12500|438.50000", "CH 2||empty|programmed" };

// Records what the differences dialog shows instead of running it.
void RecordDialog(WindowFixture& fixture, std::optional<Shown>& shown)
{
    fixture.prompts.dialogAnswer = [&shown](QDialog& dialog) {
        shown = Contents(dialog);
        return int { QDialog::Rejected };
    };
}

} // namespace

class CompareCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    QString SavedFile(const QString& name, const MemoryImage& image)
    {
        const QString path = m_dir.filePath(name);
        if (!WriteDataFile(QFile::encodeName(path).toStdString(), image))
            qFatal("cannot write %s", qPrintable(path));
        return path;
    }

private slots:
    void init() { qputenv("ZQ614_PORTS", ""); }

    void fileThatDiffersShowsItsRows()
    {
        WindowFixture fixture;
        fixture.Click("miLEnglish");
        fixture.Put(SampleImage());
        const DocumentState before(fixture);
        fixture.prompts.openAnswers = { SavedFile("other.dat", ChangedSample()) };
        std::optional<Shown> shown;
        RecordDialog(fixture, shown);

        fixture.Click("miFCompare");

        QCOMPARE(fixture.prompts.filters, QStringList { "KZV Data Files (*.dat)" });
        QCOMPARE(fixture.prompts.dialogsRun, QStringList { "Differences" });
        QVERIFY(shown);
        QCOMPARE(shown->title, QStringLiteral("Differences"));
        QCOMPARE(shown->headers,
            QStringList({ "Channel or setting", "Field", "This document", "other.dat" }));
        QCOMPARE(shown->rows, kChangedRows);
        QCOMPARE(shown->buttons, QStringList { "C&lose" });
        QVERIFY(fixture.prompts.asked.isEmpty());
        QVERIFY(DocumentState(fixture) == before);
    }

    // Bytes the window does not show differ, and are not counted.
    void fileShownAlikeSaysSoPlainly()
    {
        WindowFixture fixture;
        fixture.Put(SampleImage());
        MemoryImage same = SampleImage();
        same[0xF00] ^= 0xFF;
        fixture.prompts.openAnswers = { SavedFile("same.dat", same) };
        std::optional<Shown> shown;
        RecordDialog(fixture, shown);

        fixture.Click("miFCompare");

        QVERIFY(shown);
        QCOMPARE(shown->title, QStringLiteral("差异"));
        QCOMPARE(shown->noDifferences, QStringLiteral("没有差异：两者显示的编程相同。"));
        QVERIFY(shown->rows.isEmpty());
        QVERIFY(shown->headers.isEmpty());
    }

    // A refused file gets Open's message, a cancelled dialog nothing; the
    // differences dialog does not open and the document stays.
    void refusedOrCancelledFileComparesNothing()
    {
        WindowFixture fixture;
        fixture.Put(SampleImage());
        const DocumentState before(fixture);
        const QString text = m_dir.filePath(QStringLiteral("notes.txt"));
        WriteBytes(text, "not a data file");
        fixture.prompts.openAnswers = { text, "" };

        fixture.Click("miFCompare");
        fixture.Click("miFCompare");

        QCOMPARE(fixture.prompts.openDialogs, 2);
        QCOMPARE(fixture.prompts.asked.size(), 1);
        QCOMPARE(fixture.prompts.asked[0].text, QStringLiteral("文件类型不正确。"));
        QCOMPARE(fixture.prompts.asked[0].icon, QMessageBox::Critical);
        QVERIFY(fixture.prompts.dialogsRun.isEmpty());
        QVERIFY(DocumentState(fixture) == before);
    }

    // The read goes as Read's does, verified when transfers are; a failed
    // read shows nothing more.
    void radioIsReadAsReadReadsIt()
    {
        WindowFixture fixture;
        fixture.Put(SampleImage());
        const DocumentState before(fixture);
        std::optional<Shown> shown;
        RecordDialog(fixture, shown);

        fixture.Click("miTCompare"); // no radio: the read fails
        QVERIFY(!shown);
        fixture.Click("miTVerify");
        fixture.link.radioImage = ChangedSample();
        fixture.Click("miTCompare");

        QVERIFY(fixture.link.directions == QList({ CloneDirection::kRead, CloneDirection::kRead }));
        QCOMPARE(fixture.link.verified.size(), 2);
        QCOMPARE(fixture.link.verified[1], !fixture.link.verified[0]);
        QVERIFY(shown);
        QCOMPARE(shown->headers.value(3), QStringLiteral("对讲机"));
        QCOMPARE(shown->rows.size(), 2);
        QVERIFY(DocumentState(fixture) == before);
    }

    // End to end: the virtual radio's memory against the document, with
    // nothing backed up.
    void virtualRadioShowsItsRows()
    {
        RadioThread radio(ChangedSample());
        if (radio.DevicePath().isEmpty())
            QSKIP(qPrintable(
                QStringLiteral("no pseudo-terminal: ") + QString::fromStdString(radio.Error())));
        SerialLinkDialogs radioLink;
        WindowFixture fixture(&radioLink);
        ScriptedPrompt cloneMessages;
        fixture.Click("miLEnglish");
        fixture.Put(SampleImage());
        const DocumentState before(fixture);
        std::optional<Shown> shown;
        RecordDialog(fixture, shown);

        TransferFromBar(fixture, radio, "miTCompare");

        QCOMPARE(cloneMessages.asked.size(), size_t { 1 });
        QCOMPARE(cloneMessages.asked[0].request.text, QStringLiteral("Reading Completed"));
        QVERIFY(shown);
        QCOMPARE(shown->headers.value(3), QStringLiteral("The radio"));
        QCOMPARE(shown->rows, kChangedRows);
        QVERIFY(DocumentState(fixture) == before);
        QVERIFY(QDir(BackupsFolder()).entryList(QDir::Files).isEmpty());
    }
};

QTEST_MAIN(CompareCommandsTest)
#include "compare_commands_test.moc"
