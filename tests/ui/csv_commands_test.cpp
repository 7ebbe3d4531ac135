// The window's CSV commands on real files: the report of rows the radio
// cannot represent (OK imports the rest, Cancel changes nothing), export ->
// import round trips, and failures that leave the document as it was.
#include "files/chirp_reader.h"
#include "ui_fixture.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Written by CHIRP: rows 9, 10, 12 and 17 (lines 10, 11, 13, 14) cannot be
// represented; line 12 is read with its frequency snapped to the raster.
const QString kChirpFile = QStringLiteral(ZQ614_CSV_FIXTURE);

// Gives the shown text of the Beep list, so a test can check that an import leaves panel settings
// as they were.
QString BeepText(const MainWindow& window)
{
    return SettingList(window, Settings::List::kBeep).currentText();
}

} // namespace

// Each slot builds its own WindowFixture; m_dir is the one temporary folder the slots share for
// the files they write.
class CsvCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // The same file is imported twice: Cancel first, which must change nothing, then OK, whose
    // result is checked channel by channel against the core import of that file.
    void importReportsUnrepresentableRowsThenCancelOrImport()
    {
        WindowFixture fixture;
        MainWindow& window = *fixture.window;
        fixture.Put(SampleImage());
        // Choosing item 0 sets a known Beep value, so the later check that the import left it
        // alone means something.
        ChooseItem(SettingList(window, Settings::List::kBeep), 0);
        const QString beep = BeepText(window);
        const QStringList before = GridTexts(window);
        const MemoryImage image = fixture.Shown().Image();

        // The fixture answers prompts from queues: openAnswers feeds the file dialog and answers
        // the report's button, one entry per prompt.
        fixture.prompts.openAnswers << kChirpFile;
        fixture.prompts.answers << QMessageBox::Cancel;
        fixture.Click("miFImportCsv");
        QCOMPARE(fixture.prompts.filters, QStringList({ "CSV Files (*.csv)" }));
        // Exactly one question, the report, so no other prompt comes before it.
        QCOMPARE(fixture.prompts.asked.size(), 1);
        const MessageRequest report = fixture.prompts.asked[0];
        QCOMPARE(report.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        // Cancel is the default, so accepting the report without choosing OK imports nothing.
        QCOMPARE(report.defaultButton, QMessageBox::Cancel);
        // The reasons are in the window's language too.
        for (const char* line :
            { "第 10 行：Frequency 146.520000 MHz 超出 400-470 MHz", "第 11 行：本机不支持 Mode DV",
                "第 13 行：DtcsCode“021”", "第 14 行：Location 17 超出 1-16",
                "以下数值已按本机调整：\n第 12 行：Frequency 440.012300 MHz 不在" })
            QVERIFY2(report.text.contains(QString::fromUtf8(line)), line);
        QVERIFY(!report.text.contains(QStringLiteral("第 2 行")));
        QCOMPARE(GridTexts(window), before);
        QCOMPARE(fixture.Shown().Image(), image);

        fixture.prompts.openAnswers << kChirpFile;
        fixture.prompts.answers << QMessageBox::Ok;
        fixture.Click("miFImportCsv");
        // The expected image comes from running ImportCsvChannels on a copy of the untouched
        // image, so the window's import is checked against the core import.
        MemoryImage expected = image;
        ImportCsvChannels(expected, ReadChirpCsv(FileBytes(kChirpFile).toStdString()).channels);
        for (int channel = 1; channel <= kZq614.channelCount; ++channel)
            QVERIFY(
                fixture.Shown().ChannelAt(channel) == ReadChannel(expected, channel, kZq614.band));
        // The first channel's frequency is read from the grid's second column of row 1 as the
        // radio shows it.
        QCOMPARE(CellText(window, 1, 1), QStringLiteral("446.00000"));
        QCOMPARE(CellText(window, 11, 1), QStringLiteral("440.01250"));
        // Rows 9, 10 and 12 were rejected in the report, so their cells stay empty; row 17 lies
        // outside channels 1-16.
        for (int rejected : { 9, 10, 12 })
            QCOMPARE(CellText(window, rejected, 1), QString());
        QCOMPARE(BeepText(window), beep);
        // The import counts as an unsaved change but keeps the Untitled.dat name in the title.
        QVERIFY(fixture.Shown().DiffersFromSaved());
        QCOMPARE(window.windowTitle(), "ZQ-614[400 - 470 MHz][FileName: Untitled.dat]");
    }

    // Imports the fixture file, exports it, starts a new document and imports the export; the grid
    // must match and no report appears, since the export holds only rows the radio can represent.
    void exportThenImportGivesTheSameChannels()
    {
        WindowFixture fixture;
        MainWindow& window = *fixture.window;
        fixture.prompts.openAnswers << kChirpFile;
        fixture.prompts.answers << QMessageBox::Ok;
        fixture.Click("miFImportCsv");
        const QStringList imported = GridTexts(window);

        const QString path = m_dir.filePath("channels.csv");
        fixture.prompts.saveAnswers << path;
        fixture.Click("miFExportCsv");
        // The save dialog is offered the document's name with the .csv extension.
        QVERIFY(fixture.prompts.saveProposals.last().endsWith("/Untitled.csv"));
        QCOMPARE(fixture.prompts.filters.last(), QStringLiteral("CSV Files (*.csv)"));
        QVERIFY(FileBytes(path).startsWith("Location,Name,Frequency,Duplex,Offset,Tone,"));
        // Counts rows with a frequency in the first column; the status message must report this
        // number of exported channels.
        int programmed = 0;
        for (int channel = 1; channel <= kZq614.channelCount; ++channel)
            programmed += CellText(window, channel, 1).isEmpty() ? 0 : 1;
        QCOMPARE(window.statusBar()->currentMessage(),
            QStringLiteral("已将已编程的信道（%1 个）导出到 %2")
                .arg(programmed)
                .arg(QDir::toNativeSeparators(path)));

        // New asks about the unsaved import first; OK lets it go on.
        fixture.prompts.answers << QMessageBox::Ok;
        fixture.Click("miFNew");
        QVERIFY(GridTexts(window) != imported);
        // The number of questions so far, so that an unchanged count after the import proves no
        // report was shown.
        const int questions = fixture.prompts.asked.size();
        fixture.prompts.openAnswers << path;
        fixture.Click("miFImportCsv");
        QCOMPARE(fixture.prompts.asked.size(), questions); // nothing to report
        QCOMPARE(GridTexts(window), imported);
    }

    // Each row names the tool to click, the path both file dialogs are given, bytes to write there
    // beforehand and the expected start of the single message.
    void failuresSayWhyAndChangeNothing_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::addColumn<QString>("file");
        QTest::addColumn<QByteArray>("content"); // written to `file` first unless empty
        QTest::addColumn<QString>("message"); // the message starts so

        const QString missing = m_dir.filePath("missing.csv");
        QTest::newRow("missing file") << "miFImportCsv" << missing << QByteArray()
                                      << QDir::toNativeSeparators(missing) + ": No such file";
        const QString large = m_dir.filePath("large.csv");
        // (1 << 20) + 1 is 1,048,577 bytes, one byte over 1 MiB.
        QTest::newRow("larger than 1 MiB")
            << "miFImportCsv" << large << QByteArray((1 << 20) + 1, ' ')
            << QDir::toNativeSeparators(large) + " 大于 1 MiB";
        const QString bad = m_dir.filePath("bad.csv");
        // The only row has 480 MHz, outside 400-470 MHz, so nothing is left to import and the
        // message adds the reason for that line.
        QTest::newRow("no row to import")
            << "miFImportCsv" << bad << QByteArray("Location,Frequency\r\n3,480.000000\r\n")
            << QStringLiteral("%1 中没有可导入的信道行，未做任何更改。\n\n"
                              "%1 中的以下行无法在本机上表示，将被跳过：\n第 2 行：Frequency 480")
                   .arg(QDir::toNativeSeparators(bad));
        const QString noFolder = m_dir.filePath("no/such/folder/out.csv");
        // The path is never created, and the expected message uses it as given, without native
        // separators.
        QTest::newRow("export into a missing folder")
            << "miFExportCsv" << noFolder << QByteArray() << "cannot create " + noFolder;
    }

    // Every case must end with one OK-only message, the grid and image unchanged and an empty
    // status bar.
    void failuresSayWhyAndChangeNothing()
    {
        QFETCH(QString, tool);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        // An empty content leaves the file unwritten, so the missing file stays missing.
        if (!content.isEmpty())
            WriteBytes(file, content);
        WindowFixture fixture;
        fixture.Put(SampleImage());
        const QStringList before = GridTexts(*fixture.window);

        // Both queues get the path, so whichever dialog the tool opens takes it.
        fixture.prompts.openAnswers << file;
        fixture.prompts.saveAnswers << file;
        fixture.Click(qPrintable(tool));
        QCOMPARE(fixture.prompts.asked.size(), 1);
        QCOMPARE(fixture.prompts.asked[0].buttons, QMessageBox::Ok);
        QVERIFY2(fixture.prompts.asked[0].text.startsWith(message),
            qPrintable(fixture.prompts.asked[0].text));
        QCOMPARE(GridTexts(*fixture.window), before);
        QCOMPARE(fixture.Shown().Image(), SampleImage());
        // In the rows with no content, the file must still not exist afterwards, so a failed
        // export leaves no file behind.
        if (content.isEmpty())
            QVERIFY(!QFile::exists(file));
        // The status bar stays empty, so a failure does not report success there.
        QCOMPARE(fixture.window->statusBar()->currentMessage(), QString());
    }
};

QTEST_MAIN(CsvCommandsTest)
#include "csv_commands_test.moc"
