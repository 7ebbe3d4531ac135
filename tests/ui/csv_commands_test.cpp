// The window's CSV commands on real files: the report of rows the radio
// cannot represent (OK imports the rest, Cancel changes nothing), export ->
// import round trips, and failures that leave the document as it was.
#include "core/app_state.h"
#include "core/channel_binding.h"
#include "core/e2prom.h"
#include "files/chirp_csv.h"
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

QString BeepText(const frmMain& window)
{
    return window.fraSetting->CboSetting[kSetBeep]->currentText();
}

} // namespace

class CsvCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    void importReportsUnrepresentableRowsThenCancelOrImport()
    {
        WindowFixture fixture;
        frmMain& window = *fixture.window;
        gbytE2prom = SampleImage();
        window.RefreshData();
        CopyE2prom();
        ChooseItem(*window.fraSetting->CboSetting[kSetBeep], 0); // a pending edit
        const QString beep = BeepText(window);
        const QStringList before = GridTexts(*window.fraChannel);

        fixture.prompts.openAnswers << kChirpFile;
        fixture.prompts.answers << QMessageBox::Cancel;
        fixture.Click("miFImportCsv");
        QCOMPARE(fixture.prompts.filters, QStringList({ "CSV Files (*.csv)" }));
        QCOMPARE(fixture.prompts.asked.size(), 1);
        const MessageRequest report = fixture.prompts.asked[0];
        QCOMPARE(report.buttons, QMessageBox::Ok | QMessageBox::Cancel);
        QCOMPARE(report.defaultButton, QMessageBox::Cancel);
        // The reasons are in the window's language too.
        for (const char* line :
            { "第 10 行：Frequency 146.520000 MHz 超出 400-470 MHz", "第 11 行：本机不支持 Mode DV",
                "第 13 行：DtcsCode“021”", "第 14 行：Location 17 超出 1-16",
                "以下数值已按本机调整：\n第 12 行：Frequency 440.012300 MHz 不在" })
            QVERIFY2(report.text.contains(QString::fromUtf8(line)), line);
        QVERIFY(!report.text.contains(QStringLiteral("第 2 行")));
        QCOMPARE(GridTexts(*window.fraChannel), before);
        QCOMPARE(gbytE2prom, SampleImage());
        QVERIFY(!E2promChanged());

        fixture.prompts.openAnswers << kChirpFile;
        fixture.prompts.answers << QMessageBox::Ok;
        fixture.Click("miFImportCsv");
        E2prom expected = SampleImage();
        ImportCsvChannels(expected, ReadChirpCsv(FileBytes(kChirpFile).toStdString()).channels);
        for (int channel = 1; channel <= kChannelCount; ++channel)
            QCOMPARE(ReadChannelCells(gbytE2prom, channel), ReadChannelCells(expected, channel));
        QCOMPARE(window.fraChannel->TextMatrix(1, kColRxFreq), QStringLiteral("446.00000"));
        QCOMPARE(window.fraChannel->TextMatrix(11, kColRxFreq), QStringLiteral("440.01250"));
        for (int rejected : { 9, 10, 12 })
            QCOMPARE(window.fraChannel->TextMatrix(rejected, kColRxFreq), QString());
        QCOMPARE(BeepText(window), beep);
        QVERIFY(E2promChanged());
        QCOMPARE(window.windowTitle(), "ZQ-614[400 - 470 MHz][FileName: Untitled.dat]");
    }

    void exportThenImportGivesTheSameChannels()
    {
        WindowFixture fixture;
        frmMain& window = *fixture.window;
        fixture.prompts.openAnswers << kChirpFile;
        fixture.prompts.answers << QMessageBox::Ok;
        fixture.Click("miFImportCsv");
        const QStringList imported = GridTexts(*window.fraChannel);

        const QString path = m_dir.filePath("channels.csv");
        fixture.prompts.saveAnswers << path;
        fixture.Click("miFExportCsv");
        QVERIFY(fixture.prompts.saveProposals.last().endsWith("/Untitled.csv"));
        QCOMPARE(fixture.prompts.filters.last(), QStringLiteral("CSV Files (*.csv)"));
        QVERIFY(FileBytes(path).startsWith("Location,Name,Frequency,Duplex,Offset,Tone,"));
        int programmed = 0;
        for (int channel = 1; channel <= kChannelCount; ++channel)
            programmed += window.fraChannel->TextMatrix(channel, kColRxFreq).isEmpty() ? 0 : 1;
        QCOMPARE(window.statusBar()->currentMessage(),
            QStringLiteral("已将已编程的信道（%1 个）导出到 %2")
                .arg(programmed)
                .arg(QDir::toNativeSeparators(path)));

        fixture.prompts.answers << QMessageBox::Ok;
        fixture.Click("miFNew");
        QVERIFY(GridTexts(*window.fraChannel) != imported);
        const int questions = fixture.prompts.asked.size();
        fixture.prompts.openAnswers << path;
        fixture.Click("miFImportCsv");
        QCOMPARE(fixture.prompts.asked.size(), questions); // nothing to report
        QCOMPARE(GridTexts(*window.fraChannel), imported);
    }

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
        QTest::newRow("larger than 1 MiB")
            << "miFImportCsv" << large << QByteArray((1 << 20) + 1, ' ')
            << QDir::toNativeSeparators(large) + " 大于 1 MiB";
        const QString bad = m_dir.filePath("bad.csv");
        QTest::newRow("no row to import")
            << "miFImportCsv" << bad << QByteArray("Location,Frequency\r\n3,480.000000\r\n")
            << QStringLiteral("%1 中没有可导入的信道行，未做任何更改。\n\n"
                              "%1 中的以下行无法在本机上表示，将被跳过：\n第 2 行：Frequency 480")
                   .arg(QDir::toNativeSeparators(bad));
        const QString noFolder = m_dir.filePath("no/such/folder/out.csv");
        QTest::newRow("export into a missing folder")
            << "miFExportCsv" << noFolder << QByteArray() << "cannot create " + noFolder;
    }

    void failuresSayWhyAndChangeNothing()
    {
        QFETCH(QString, tool);
        QFETCH(QString, file);
        QFETCH(QByteArray, content);
        QFETCH(QString, message);
        if (!content.isEmpty())
            WriteBytes(file, content);
        WindowFixture fixture;
        gbytE2prom = SampleImage();
        fixture.window->RefreshData();
        const QStringList before = GridTexts(*fixture.window->fraChannel);

        fixture.prompts.openAnswers << file;
        fixture.prompts.saveAnswers << file;
        fixture.Click(qPrintable(tool));
        QCOMPARE(fixture.prompts.asked.size(), 1);
        QCOMPARE(fixture.prompts.asked[0].buttons, QMessageBox::Ok);
        QVERIFY2(fixture.prompts.asked[0].text.startsWith(message),
            qPrintable(fixture.prompts.asked[0].text));
        QCOMPARE(GridTexts(*fixture.window->fraChannel), before);
        QCOMPARE(gbytE2prom, SampleImage());
        if (content.isEmpty())
            QVERIFY(!QFile::exists(file));
        QCOMPARE(fixture.window->statusBar()->currentMessage(), QString());
    }
};

QTEST_MAIN(CsvCommandsTest)
#include "csv_commands_test.moc"
