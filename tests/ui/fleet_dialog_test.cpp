// Transfer ▸ Program Many Radios against virtual radios on pseudo-terminals,
// the summary's message box answered by a script.
#include "clone_fixtures.h"
#include "core/document.h"
#include "files/csv_text.h"
#include "radio_thread.h"
#include "run_events.h"
#include "scripted_prompt.h"
#include "ui/fleet_dialog.h"

#include <QCheckBox>
#include <QFile>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

#include <map>

namespace {

// Channels 1-3 programmed; the rest as a new document has them.
MemoryImage Programming()
{
    Document document;
    for (int channel = 1; channel <= 3; ++channel)
        document.SetRxFrequency(channel, Frequency::FromMegahertz(446.00625 + channel));
    return document.Image();
}

// The log's records, its header first.
std::vector<std::vector<std::string>> LogRecords(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    std::vector<std::vector<std::string>> records;
    for (const CsvRecord& record : SplitCsvRecords(file.readAll().toStdString(), kCsvComma).records)
        records.push_back(record.fields);
    return records;
}

} // namespace

class FleetDialogTest : public QObject {
    Q_OBJECT

private:
    template <typename Widget> static Widget* Find(const QDialog& dialog, const char* name)
    {
        return dialog.findChild<Widget*>(QString::fromLatin1(name));
    }

    static void Click(const QDialog& dialog, const char* name)
    {
        QTest::mouseClick(Find<QAbstractButton>(dialog, name), Qt::LeftButton);
    }

    // The table's rows by port: each row's cells.
    static std::map<QString, QStringList> RowsOfRound(const QTableWidget& table, int firstRow)
    {
        std::map<QString, QStringList> rows;
        for (int row = firstRow; row < table.rowCount(); ++row) {
            QStringList cells;
            for (int column = 0; column < table.columnCount(); ++column)
                cells << table.item(row, column)->text();
            rows[cells[1]] = cells;
        }
        return rows;
    }

private slots:
    void cleanup() { qunsetenv("ZQ614_PORTS"); }

    void beforeARunOnlyChoicesCount()
    {
        qputenv("ZQ614_PORTS", "");
        ScriptedPrompt prompt;
        FleetDialog dialog({ QStringLiteral("plan.dat"), Programming(), QStringLiteral("run.csv"),
            Language::kChinese });
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("批量写频"));
        QCOMPARE(
            Find<QLabel>(dialog, "lblProgramming")->text(), QStringLiteral("写入内容：plan.dat"));
        QVERIFY(Find<QLabel>(dialog, "lblStatus")->text().startsWith(QStringLiteral("未找到串口")));
        QVERIFY(!Find<QPushButton>(dialog, "cmdStart")->isEnabled());
        QVERIFY(!Find<QPushButton>(dialog, "cmdNextRound")->isEnabled());
        // An audit only reads, so Verify has nothing to say.
        QVERIFY(Find<QCheckBox>(dialog, "chkVerify")->isEnabled());
        Click(dialog, "chkAudit");
        QVERIFY(!Find<QCheckBox>(dialog, "chkVerify")->isEnabled());

        // Nothing ran: Finish closes without a summary.
        Click(dialog, "cmdFinish");
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(prompt.asked.empty());
        QVERIFY(dialog.LogPath().isEmpty());
    }

    void roundsWriteOnlyWhatDiffersAndLogEachUnit()
    {
        const MemoryImage programming = Programming();
        RadioThread holding(programming);
        RadioThread other(Pattern(1));
        if (holding.DevicePath().isEmpty() || other.DevicePath().isEmpty())
            QSKIP("no pseudo-terminal");
        qputenv("ZQ614_PORTS", (holding.DevicePath() + ':' + other.DevicePath()).toLocal8Bit());
        QTemporaryDir folder;
        const QString log = folder.filePath(QStringLiteral("run.csv"));
        ScriptedPrompt prompt;
        FleetDialog dialog({ QStringLiteral("plan.dat"), programming, log, Language::kEnglish });
        dialog.show();
        auto* start = Find<QPushButton>(dialog, "cmdStart");
        auto* nextRound = Find<QPushButton>(dialog, "cmdNextRound");
        auto* table = Find<QTableWidget>(dialog, "tblUnits");
        // Only USB adapters are chosen at first; a pseudo-terminal is none.
        QVERIFY(!start->isEnabled());
        Click(dialog, "chkPort1");
        Click(dialog, "chkPort2");
        QVERIFY(start->isEnabled());

        QTest::mouseClick(start, Qt::LeftButton);
        for (const char* name : { "chkPort1", "chkVerify", "chkAudit", "cmdStart", "cmdNextRound",
                 "cmdFinish", "txtLog", "cmdBrowse" })
            QVERIFY2(!Find<QWidget>(dialog, name)->isEnabled(), name);
        dialog.close();
        QVERIFY2(dialog.isVisible(), "closing is refused while a round runs");
        QVERIFY(RunEventsUntil([&] { return nextRound->isEnabled(); }, 20000));
        QVERIFY(Find<QPushButton>(dialog, "cmdFinish")->isEnabled());
        QVERIFY(!start->isEnabled());
        QVERIFY(!Find<QCheckBox>(dialog, "chkPort1")->isEnabled());

        QCOMPARE(table->rowCount(), 2);
        std::map<QString, QStringList> rows = RowsOfRound(*table, 0);
        QCOMPARE(rows.size(), std::size_t { 2 });
        // A radio found the same ends after its read, with its bar full.
        auto* sameBar = Find<QProgressBar>(dialog, "prgPort1");
        QCOMPARE(sameBar->value(), sameBar->maximum());
        const QStringList& same = rows[QStringLiteral("COM1")];
        const QStringList& written = rows[QStringLiteral("COM2")];
        QCOMPARE(same[3], QStringLiteral("same"));
        QCOMPARE(same[4], QStringLiteral("0"));
        QCOMPARE(written[3], QStringLiteral("written"));
        QVERIFY(written[4].toInt() > 0);
        QCOMPARE(QSet<QString>({ same[0], written[0] }),
            QSet<QString>({ QStringLiteral("1"), QStringLiteral("2") }));
        for (const QStringList& row : { same, written }) {
            QCOMPARE(row[2], QStringLiteral("5A51363134"));
            QCOMPARE(row[6], QString());
        }

        // The log as the command line writes it, a line per unit so far.
        auto records = LogRecords(log);
        QCOMPARE(records.size(), std::size_t { 3 });
        QCOMPARE(records[0], SplitCsvRecords(FleetLogHeader(), kCsvComma).records[0].fields);
        for (std::size_t line = 1; line < records.size(); ++line) {
            const std::vector<std::string>& record = records[line];
            QCOMPARE(record.size(), std::size_t { 10 });
            QCOMPARE(record[2], std::to_string(line));
            const bool wasWritten = record[1] == "COM2";
            QCOMPARE(record[4], std::string(wasWritten ? "written" : "same"));
            QCOMPARE(record[6], std::string(wasWritten ? "yes" : "no"));
            QVERIFY2(QFile::exists(QString::fromStdString(record[8])), record[8].c_str());
            QVERIFY(QString::fromStdString(record[8]).startsWith(folder.filePath("run-backups/")));
        }

        // The next round finds both radios programmed.
        QTest::mouseClick(nextRound, Qt::LeftButton);
        QVERIFY(!nextRound->isEnabled());
        QVERIFY(RunEventsUntil([&] { return nextRound->isEnabled(); }, 20000));
        rows = RowsOfRound(*table, 2);
        QCOMPARE(table->rowCount(), 4);
        for (const QString& port : { QStringLiteral("COM1"), QStringLiteral("COM2") })
            QCOMPARE(rows[port][3], QStringLiteral("same"));
        QCOMPARE(LogRecords(log).size(), std::size_t { 5 });

        QVERIFY(prompt.asked.empty());
        Click(dialog, "cmdFinish");
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.LogPath(), log);
        QCOMPARE(prompt.asked.size(), std::size_t { 1 });
        QVERIFY2(prompt.asked[0].request.text.startsWith(
                     QStringLiteral("1 written, 3 same, 0 failed in ")),
            qPrintable(prompt.asked[0].request.text));
    }

    // A terminal nobody answers: the handshake is tried for about five
    // seconds, then the unit fails; the other radio is written meanwhile.
    // The dialog speaks Chinese; the log keeps its own words.
    void aSilentRadioFailsAndTheOtherCarriesOn()
    {
        RadioThread answering(Pattern(1));
        PtyRadio silent(RadioModel(kZq614, Pattern(2), {}), false);
        if (answering.DevicePath().isEmpty() || !silent.Open().empty())
            QSKIP("no pseudo-terminal");
        qputenv("ZQ614_PORTS",
            (answering.DevicePath() + ':' + QString::fromStdString(silent.DevicePath()))
                .toLocal8Bit());
        QTemporaryDir folder;
        const QString log = folder.filePath(QStringLiteral("silent.csv"));
        ScriptedPrompt prompt;
        FleetDialog dialog({ QStringLiteral("plan.dat"), Programming(), log, Language::kChinese });
        dialog.show();
        Click(dialog, "chkPort1");
        Click(dialog, "chkPort2");
        Click(dialog, "cmdStart");
        auto* nextRound = Find<QPushButton>(dialog, "cmdNextRound");
        QVERIFY(RunEventsUntil([&] { return nextRound->isEnabled(); }, 20000));

        std::map<QString, QStringList> rows
            = RowsOfRound(*Find<QTableWidget>(dialog, "tblUnits"), 0);
        QCOMPARE(rows[QStringLiteral("COM1")][3], QStringLiteral("已写入"));
        const QStringList& failed = rows[QStringLiteral("COM2")];
        QCOMPARE(failed[3], QStringLiteral("失败"));
        QCOMPARE(failed[2], QString());
        QVERIFY2(failed[6].contains(QStringLiteral("没有应答")), qPrintable(failed[6]));
        auto* silentBar = Find<QProgressBar>(dialog, "prgPort2");
        QVERIFY(silentBar->value() < silentBar->maximum());
        for (const auto& record : LogRecords(log)) {
            if (record[1] == "COM2") {
                QCOMPARE(record[4], std::string("failed"));
                QVERIFY2(record[8].empty(), "nothing was read to keep");
                QCOMPARE(QString::fromStdString(record[9]), failed[6]);
            }
        }

        Click(dialog, "cmdFinish");
        QCOMPARE(prompt.asked.size(), std::size_t { 1 });
        QVERIFY(prompt.asked[0].request.text.startsWith(
            QStringLiteral("已写入 1 台，相同 0 台，失败 1 台，用时 ")));
    }
};

QTEST_MAIN(FleetDialogTest)
#include "fleet_dialog_test.moc"
