// File > New from Channel Plan... and Program > Check Against Plan...: the
// new document holds the plan's channels as zq614 new --plan makes them, in
// one step of the undo history; a plan file that is no plan changes nothing;
// a check marks the cells its findings are about until the document changes.
#include "core/channel_texts.h"
#include "core/plan_check.h"
#include "files/data_file.h"
#include "ui/channel_table_model.h"
#include "ui/channel_view.h"
#include "ui_fixture.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QTest>
#include <QTreeWidget>

namespace {

// A plan file of the user's, one channel on line 4.
const char kPlanFile[]
    = "{\"id\": \"site\", \"name\": {\"en\": \"Site\", \"zh\": \"现场\"},\n"
      "\"region\": {\"en\": \"Here\", \"zh\": \"这里\"}, \"rule\": \"Licence 1\", "
      "\"date\": \"2026-01-31\", \"sources\": [\"https://example.org/licence\"],\n"
      "\"caveat\": {\"en\": \"Ours only.\", \"zh\": \"仅限我们。\"},\n"
      "\"channels\": [{\"number\": 1, \"name\": \"Ops\", \"mhz\": 450.1, \"width_khz\": 25, "
      "\"erp_w\": 25, \"simplex\": true, \"transmit\": true}]}";

template <typename T> T& Child(const QDialog& dialog, const char* name)
{
    T* child = dialog.findChild<T*>(QString::fromLatin1(name));
    if (!child)
        qFatal("no %s in %s", name, qPrintable(dialog.objectName()));
    return *child;
}

// Chooses the plan named `name` in a plan dialog's list.
void ChoosePlan(const QDialog& dialog, const QString& name)
{
    auto& list = Child<QTreeWidget>(dialog, "PlanList");
    const QList<QTreeWidgetItem*> found = list.findItems(name, Qt::MatchExactly);
    QCOMPARE(found.size(), 1);
    list.setCurrentItem(found.front());
}

Tone Ctcss670()
{
    for (const Tone& tone : ToneList())
        if (ToneText(tone, Language::kEnglish) == "67.0")
            return tone;
    qFatal("no 67.0 Hz tone");
}

std::vector<Channel> Channels(const MemoryImage& image)
{
    std::vector<Channel> channels;
    for (int number = 1; number <= kZq614.channelCount; ++number)
        channels.push_back(ReadChannel(image, number, kZq614.band));
    return channels;
}

QStringList TableRows(const QTableWidget& table)
{
    QStringList rows;
    for (int row = 0; row < table.rowCount(); ++row) {
        QStringList cells;
        for (int column = 0; column < table.columnCount(); ++column)
            cells << table.item(row, column)->text();
        rows << cells.join(QLatin1Char('|'));
    }
    return rows;
}

} // namespace

class PlanCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void newFromPlanTakesThePlanChannelsInOneStep()
    {
        WindowFixture fixture;
        fixture.window->RunTool(QStringLiteral("miLEnglish"));
        fixture.PutChannel(5, MakeChannel(439.5, 439.5));
        const MemoryImage before = fixture.Shown().Image();
        QString caveat;
        QStringList firstRows;
        fixture.prompts.dialogAnswer = [&](QDialog& dialog) {
            ChoosePlan(dialog, QStringLiteral("PMR446"));
            caveat = Child<QLabel>(dialog, "PlanCaveat").text();
            Child<QSpinBox>(dialog, "PlanFrom").setValue(3);
            auto& tone = Child<QComboBox>(dialog, "PlanTone");
            tone.setCurrentIndex(tone.findText(QStringLiteral("67.0")));
            firstRows = TableRows(Child<QTableWidget>(dialog, "PlanPreview")).mid(0, 2);
            return int(QDialog::Accepted);
        };
        fixture.prompts.answers << QMessageBox::Ok; // clear all?
        fixture.Click("miFNewPlan");

        QCOMPARE(fixture.prompts.dialogsRun, QStringList { "dlgNewFromPlan" });
        QCOMPARE(fixture.prompts.asked.size(), 1);
        QCOMPARE(
            caveat, QString::fromStdString(FindBuiltInPlan("pmr446")->Caveat(Language::kEnglish)));
        QCOMPARE(firstRows,
            QStringList({ "1|PMR 1|446.00625|12.5 kHz|0.5 W e.r.p.",
                "2|PMR 2|446.01875|12.5 kHz|0.5 W e.r.p." }));
        const std::vector<Channel> made = Channels(fixture.Shown().Image());
        QVERIFY(made == PlanChannels(*FindBuiltInPlan("pmr446"), 3, Ctcss670(), kZq614));
        QCOMPARE(made.front().rx, std::optional<Frequency>(Mhz(446.03125)));

        // The command line makes the same channels.
        const QString file = fixture.dataHome.filePath(QStringLiteral("plan.dat"));
        QCOMPARE(QProcess::execute(QStringLiteral(ZQ614_CLI),
                     { "new", "--plan", "pmr446", "--from", "3", "--tone", "67.0", "-o", file }),
            0);
        const Result<MemoryImage> cli = ReadDataFile(file.toStdString());
        QVERIFY(cli);
        QVERIFY(Channels(cli.Value()) == made);

        fixture.Click("miEUndo");
        QVERIFY(fixture.Shown().Image() == before);
        QVERIFY(fixture.Shown().CanRedo());
    }

    // A file that is no plan is refused naming the line and the field, and
    // the list and the document stay; a plan file is added and chosen.
    void openPlanRefusesAMalformedFileAndAddsAPlan()
    {
        WindowFixture fixture;
        fixture.window->RunTool(QStringLiteral("miLEnglish"));
        const QString broken = fixture.dataHome.filePath(QStringLiteral("broken.json"));
        WriteBytes(broken, QByteArray(kPlanFile).replace("\"width_khz\": 25", "\"width_khz\": 20"));
        const QString good = fixture.dataHome.filePath(QStringLiteral("site.json"));
        WriteBytes(good, QByteArray(kPlanFile));
        fixture.prompts.openAnswers << broken << good;
        const MemoryImage before = fixture.Shown().Image();
        int plansAfterRefusal = 0;
        QString chosenAfterRefusal;
        QString caveat;
        fixture.prompts.dialogAnswer = [&](QDialog& dialog) {
            auto& list = Child<QTreeWidget>(dialog, "PlanList");
            Child<QPushButton>(dialog, "OpenPlan").click();
            plansAfterRefusal = list.topLevelItemCount();
            chosenAfterRefusal = list.currentItem()->text(0);
            Child<QPushButton>(dialog, "OpenPlan").click();
            caveat = Child<QLabel>(dialog, "PlanCaveat").text();
            return int(QDialog::Accepted);
        };
        fixture.prompts.answers << QMessageBox::Ok; // clear all?
        fixture.Click("miFNewPlan");

        QCOMPARE(plansAfterRefusal, int(BuiltInPlans().size()));
        QCOMPARE(chosenAfterRefusal, QString::fromStdString(BuiltInPlans().front().nameEnglish));
        QCOMPARE(fixture.prompts.filters.front(), QStringLiteral("Channel Plans (*.json)"));
        QCOMPARE(fixture.prompts.asked.front().text,
            broken
                + ": The plan file is not a channel plan: line 4, channels[0].width_khz: not "
                  "12.5 or 25. Nothing was changed: correct the file or choose another plan.");
        QCOMPARE(caveat, QStringLiteral("Ours only."));
        QCOMPARE(fixture.Shown().ChannelAt(1).rx, std::optional<Frequency>(Mhz(450.1)));
        QCOMPARE(fixture.Shown().ChannelAt(1).tx, std::optional<Frequency>(Mhz(450.1)));

        // Cancelled after a refusal, the document is untouched.
        fixture.Click("miEUndo");
        fixture.prompts.openAnswers << broken;
        fixture.prompts.dialogAnswer = [&](QDialog& dialog) {
            Child<QPushButton>(dialog, "OpenPlan").click();
            return int(QDialog::Rejected);
        };
        fixture.Click("miFNewPlan");
        QCOMPARE(fixture.prompts.asked.size(), 3);
        QVERIFY(fixture.Shown().Image() == before);
        QVERIFY(!fixture.Shown().CanUndo());
    }

    void checkMarksTheFindingsCellsUntilAnEdit()
    {
        WindowFixture fixture;
        fixture.window->RunTool(QStringLiteral("miLEnglish"));
        QString summary;
        QStringList rows;
        fixture.prompts.dialogAnswer = [&](QDialog& dialog) {
            if (dialog.objectName() == QLatin1String("dlgCheckPlan")) {
                ChoosePlan(dialog, QStringLiteral("PMR446"));
                return int(QDialog::Accepted);
            }
            summary = Child<QLabel>(dialog, "FindingsSummary").text();
            if (auto* table = dialog.findChild<QTableWidget*>(QStringLiteral("FindingTable")))
                rows = TableRows(*table);
            return int(QDialog::Rejected);
        };
        fixture.Click("miPCheckPlan");
        QCOMPARE(summary, QStringLiteral("No findings against PMR446."));
        QVERIFY(rows.isEmpty());

        Channel wide = MakeChannel(446.00625, 446.00625); // wide, high power
        fixture.PutChannel(1, wide);
        fixture.PutChannel(2, MakeChannel(439.0, 439.0));
        fixture.Click("miPCheckPlan");
        QCOMPARE(summary, QStringLiteral("Findings against PMR446: 3"));
        const QString wideText = "Wide, but PMR 1 (PMR446) is a 12.5 kHz channel: choose Narrow";
        const QString outsideText = "439.00000 MHz is no channel of PMR446";
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0], "1|" + wideText);
        QVERIFY(rows[1].startsWith(QStringLiteral("1|High power")));
        QCOMPARE(rows[2], "2|" + outsideText);

        const QAbstractItemModel& grid = *Grid(*fixture.window).model();
        const auto tip = [&](int channel, ChannelField field) {
            return grid.index(channel - 1, static_cast<int>(field))
                .data(Qt::ToolTipRole)
                .toString();
        };
        QVERIFY(tip(1, ChannelField::kBandwidth).startsWith(wideText));
        QCOMPARE(tip(1, ChannelField::kPower).section(QLatin1Char('\n'), 0, 0),
            rows[1].section(QLatin1Char('|'), 1));
        QVERIFY(tip(2, ChannelField::kRxFrequency).startsWith(outsideText));
        QVERIFY(!tip(1, ChannelField::kRxFrequency).contains(QStringLiteral("PMR446")));
        const QVariant marked
            = grid.index(0, static_cast<int>(ChannelField::kBandwidth)).data(Qt::BackgroundRole);
        QVERIFY(marked.isValid());
        QVERIFY(marked != grid.index(0, 0).data(Qt::BackgroundRole));

        wide.rx = Mhz(446.01875);
        fixture.PutChannel(3, wide);
        for (int row = 0; row < grid.rowCount(); ++row)
            for (int column = 0; column < grid.columnCount(); ++column)
                QVERIFY2(!grid.index(row, column)
                              .data(Qt::ToolTipRole)
                              .toString()
                              .contains(QStringLiteral("PMR446")),
                    qPrintable(QStringLiteral("CH %1, column %2").arg(row + 1).arg(column)));
    }
};

QTEST_MAIN(PlanCommandsTest)
#include "plan_commands_test.moc"
