// The main window driven through its real widgets and its tool dispatch:
// start-up, New, the language switch, the optional features panel, the radio
// commands and accessibility.
#include "core/memory_map.h"
#include "files/data_file.h"
#include "ui/channel_view.h"
#include "ui/setting_panel.h"
#include "ui/setting_spin_box.h"
#include "ui_fixture.h"

#include <QAbstractItemView>
#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTemporaryDir>
#include <QTest>

namespace {

using List = Settings::List;

QString ListText(const MainWindow& window, List list)
{
    return SettingList(window, list).currentText();
}

// Selected text of every list and the two spinner values.
QStringList PanelState(const MainWindow& window)
{
    QStringList state;
    for (List list : Settings::kLists)
        state << QString::number(SettingList(window, list).currentIndex());
    for (int index = 0; index < 2; ++index)
        state << QString::number(TimerBox(window, index).value());
    return state;
}

// The lists and number boxes of the optional features panel.
QList<QComboBox*> PanelLists(const MainWindow& window)
{
    QList<QComboBox*> lists;
    for (List list : Settings::kLists)
        lists << &SettingList(window, list);
    return lists;
}

// Width in which a list shows its text.
int TextRoom(const QComboBox& list)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    return list.style()
        ->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list)
        .width();
}

// The items of the tone list editor, opened on channel 1's Dec.
QStringList ToneListTexts(MainWindow& window)
{
    ChannelView& grid = Grid(window);
    grid.SetCurrentCell(1, 3);
    grid.OpenEditor();
    QStringList texts;
    if (auto* list = grid.findChild<QComboBox*>(QStringLiteral("CboChannel0")))
        for (int index = 0; index < list->count(); ++index)
            texts << list->itemText(index);
    grid.CommitOpenEditor();
    return texts;
}

// The tooltips of the marked cells, "CH n field: tip", and whether every
// marked cell and no other has a background.
QStringList Marks(const MainWindow& window)
{
    const QAbstractItemModel& model = *Grid(window).model();
    QStringList marks;
    for (int row = 0; row < model.rowCount(); ++row)
        for (int col = 0; col < model.columnCount(); ++col) {
            const QModelIndex cell = model.index(row, col);
            const QString tip = cell.data(Qt::ToolTipRole).toString();
            if (tip.isEmpty() == cell.data(Qt::BackgroundRole).isValid())
                marks << QStringLiteral("CH %1 %2: tip and background disagree")
                             .arg(row + 1)
                             .arg(col);
            else if (!tip.isEmpty())
                marks << QStringLiteral("CH %1 %2: %3").arg(row + 1).arg(col).arg(tip);
        }
    return marks;
}

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("ZQ614_PORTS", ""); }

    void startsInChineseWithDefaultDocument()
    {
        WindowFixture fixture;
        MainWindow& window = *fixture.window;
        QCOMPARE(
            window.windowTitle(), QStringLiteral("ZQ-614[400 - 470 MHz][FileName: Untitled.dat]"));
        QCOMPARE(window.PortPanel().text(), QStringLiteral("端口1"));
        QVERIFY(window.Bar().Tool("miLChinese")->isChecked());
        QVERIFY(!window.Bar().Tool("miLEnglish")->isChecked());
        QCOMPARE(ChannelFrame(window).title(), QStringLiteral("信道信息"));
        QCOMPARE(CellText(window, 0, 0), QStringLiteral("信道"));
        QCOMPARE(CellText(window, 0, 8), QStringLiteral("繁忙锁定"));
        QCOMPARE(CellText(window, 16, 0), QStringLiteral("16"));
        QCOMPARE(GridTexts(window), QStringList(16 * 8, QString()));
        QCOMPARE(Grid(window).Row(), 1);
        QCOMPARE(Grid(window).Col(), 1);
        QVERIFY(!window.Edited().Get().HasUnsavedEdits());

        const QStringList shown = { "60", "3", "开", "关", "开", "中文", "关", "0.5", "关", "关",
            "", "选定＋当前通话" };
        for (int index = 0; index < SettingPanel::kListCount; ++index)
            QCOMPARE(ListText(window, Settings::kLists[index]), shown[index]);
        QVERIFY(!SettingList(window, List::kPriorityChannel).isEnabled());
        QCOMPARE(TimerBox(window, 0).text(), QStringLiteral("3"));
        QCOMPARE(TimerBox(window, 1).text(), QStringLiteral("3"));
        QCOMPARE(ModelList(window, 0).currentText(), QStringLiteral("ZQ-614"));
        QCOMPARE(ModelList(window, 1).currentText(), QStringLiteral("400-470 MHz"));
    }

    void captionDropsTrailingBackslash()
    {
        Document document;
        document.Open(DefaultImage(), "C:\\radios\\");
        QCOMPARE(
            WindowCaption(document), QStringLiteral("ZQ-614[400 - 470 MHz][FileName: C:\\radios]"));
    }

    void enterInAListMovesTheFocusOn()
    {
        WindowFixture fixture;
        fixture.window->show();
        QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
        for (QComboBox* list :
            { &ModelList(*fixture.window, 0), &SettingList(*fixture.window, List::kTot) }) {
            list->setFocus();
            QTRY_VERIFY(list->hasFocus());
            const int position = list->currentIndex();
            QTest::keyClick(list, Qt::Key_Return);
            QVERIFY2(!list->hasFocus(), qPrintable(list->objectName()));
            QCOMPARE(list->currentIndex(), position);
        }
    }

    void toolsWithoutCommandDoNothing()
    {
        WindowFixture fixture;
        MemoryImage image = fixture.Shown().Image();
        image[0xFFF] = 0x12;
        fixture.Put(image);
        const MemoryImage before = fixture.Shown().Image();
        const QString caption = fixture.window->windowTitle();
        for (const char* tool : { "miPScan", "miMModel", "noSuchTool" }) {
            if (QAction* action = fixture.window->Bar().Tool(QString::fromLatin1(tool)))
                QVERIFY2(!action->isEnabled(), tool);
            fixture.window->RunTool(QString::fromLatin1(tool));
        }
        QVERIFY(fixture.Shown().Image() == before);
        QCOMPARE(fixture.window->windowTitle(), caption);
        QVERIFY(fixture.prompts.asked.isEmpty());
    }

    void newFile_data()
    {
        QTest::addColumn<QMessageBox::StandardButton>("answer");
        QTest::addColumn<bool>("cleared");
        QTest::newRow("OK") << QMessageBox::Ok << true;
        QTest::newRow("Cancel") << QMessageBox::Cancel << false;
    }

    void newFile()
    {
        QFETCH(QMessageBox::StandardButton, answer);
        QFETCH(bool, cleared);
        WindowFixture fixture;
        const QTemporaryDir folder;
        const QString path = folder.filePath(QStringLiteral("radio.dat"));
        QVERIFY(WriteDataFile(QFile::encodeName(path).toStdString(), SampleImage()));
        fixture.window->OpenAtStart(path);
        const QString caption = fixture.window->windowTitle();
        QVERIFY(caption.endsWith(QStringLiteral("radio.dat]")));
        fixture.prompts.answers = { answer };

        fixture.Click("miFNew");

        QCOMPARE(fixture.prompts.asked.size(), 1);
        const MessageRequest& question = fixture.prompts.asked[0];
        QCOMPARE(question.text, QStringLiteral("所有数据将被清空。"));
        QCOMPARE(question.title, QStringLiteral("Alert!"));
        QCOMPARE(question.icon, QMessageBox::Warning);
        QCOMPARE(question.defaultButton, QMessageBox::Cancel);
        QCOMPARE(fixture.Shown().ProgrammedChannels().empty(), cleared);
        QCOMPARE(fixture.Shown().Image()[kVoiceAnnounceAddress], cleared ? 1 : 2);
        QCOMPARE(CellText(*fixture.window, 1, 1).isEmpty(), cleared);
        QCOMPARE(fixture.window->windowTitle(), caption);
    }

    void languageSwitchKeepsDocumentAndSelections()
    {
        WindowFixture fixture;
        MainWindow& window = *fixture.window;
        fixture.Put(SampleImage());
        ChooseItem(SettingList(window, List::kTot), 5);
        ChooseItem(SettingList(window, List::kPriority), 1);
        ChooseItem(SettingList(window, List::kPriorityChannel), 0);
        ChooseItem(SettingList(window, List::kRevertChannel), 3);
        const QStringList panel = PanelState(window);

        fixture.Click("miLEnglish");

        QCOMPARE(window.CurrentLanguage(), Language::kEnglish);
        QCOMPARE(PanelState(window), panel);
        QCOMPARE(ListText(window, List::kVoiceAnnounce), QStringLiteral("English"));
        QCOMPARE(ListText(window, List::kRevertChannel), QStringLiteral("Priority + Talk Back "));
        QCOMPARE(CellText(window, 0, 1), QStringLiteral("Rx Freq"));
        QCOMPARE(CellText(window, 1, 5), QStringLiteral("High"));
        QCOMPARE(CellText(window, 1, 3), QStringLiteral("67.0"));
        QCOMPARE(window.PortPanel().text(), QStringLiteral("COM1"));
        QVERIFY(window.Bar().Tool("miLEnglish")->isChecked());
        QVERIFY(!window.Bar().Tool("miLChinese")->isChecked());
        QCOMPARE(window.Bar().Tool("miFNew")->text(), QStringLiteral("&New..."));
        QCOMPARE(ToneListTexts(window).size(), 265);
        QCOMPARE(ToneListTexts(window).first(), QStringLiteral("None"));
        QCOMPARE(ModelList(window, 0).count(), 1);
        const MemoryImage english = fixture.Shown().Image();
        const bool couldUndo = window.Edited().Get().CanUndo();

        fixture.Click("miLChinese");
        fixture.Click("miLChinese"); // the same language rebuilds all the same

        QVERIFY(fixture.Shown().Image() == english);
        QCOMPARE(window.Edited().Get().CanUndo(), couldUndo);
        QCOMPARE(PanelState(window), panel);
        QCOMPARE(CellText(window, 1, 5), QStringLiteral("高"));
        QCOMPARE(window.Bar().Tool("miFNew")->text(), QStringLiteral("新建(&N)..."));
        QCOMPARE(ToneListTexts(window).size(), 265);
        QCOMPARE(ToneListTexts(window).last(), QStringLiteral("D754I"));
        QCOMPARE(ModelList(window, 1).count(), 1);
        QCOMPARE(
            window.windowTitle(), QStringLiteral("ZQ-614[400 - 470 MHz][FileName: Untitled.dat]"));
    }

    // No caption or item is drawn smaller than its neighbours to fit: the
    // captions share one font, the lists another, and everything fits its
    // place in both languages without overlapping.
    void optionalFeaturesFitAtOneSizePerKind()
    {
        WindowFixture fixture;
        MainWindow& window = *fixture.window;
        QGroupBox& panel = SettingFrame(window);
        QCOMPARE(panel.geometry().right(), ChannelFrame(window).geometry().right());
        for (const char* language : { "miLEnglish", "miLChinese" }) {
            fixture.Click(language);
            ChooseItem(SettingList(window, List::kPriority), 1); // Fixed: all four Revert CH. items
            QList<QWidget*> controls;
            const QList<QLabel*> labels = panel.findChildren<QLabel*>();
            QCOMPARE(labels.size(), SettingPanel::kListCount + SettingPanel::kTimerCount);
            for (QLabel* label : labels) {
                QCOMPARE(label->font(), labels[0]->font());
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                    qPrintable(label->text()));
                controls << label;
            }
            for (QComboBox* list : PanelLists(window)) {
                QCOMPARE(list->font(), PanelLists(window)[0]->font());
                for (int item = 0; item < list->count(); ++item)
                    QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(item))
                            <= TextRoom(*list),
                        qPrintable(list->itemText(item)));
                controls << list;
            }
            for (int index = 0; index < SettingPanel::kTimerCount; ++index)
                controls << &TimerBox(window, index);
            for (QWidget* control : controls) {
                QVERIFY(panel.contentsRect().contains(control->geometry()));
                for (QWidget* other : controls)
                    QVERIFY2(control == other || !control->geometry().intersects(other->geometry()),
                        qPrintable(control->objectName() + " " + other->objectName()));
            }
        }
    }

    // The panels' lists build their popups when they first open, not with the
    // window; an opened popup shows its items in the list's font.
    void panelListsBuildTheirPopupsWhenOpened()
    {
        WindowFixture fixture;
        MainWindow& window = *fixture.window;
        const QList<QComboBox*> lists = window.findChildren<QComboBox*>();
        QCOMPARE(lists.size(), SettingPanel::kListCount + 2);
        for (const QComboBox* list : lists)
            QVERIFY2(!list->findChild<QAbstractItemView*>(), qPrintable(list->objectName()));
        for (QComboBox* list : { &SettingList(window, List::kSqLevel), &ModelList(window, 1) }) {
            list->showPopup();
            const QAbstractItemView* popup = list->findChild<QAbstractItemView*>();
            QVERIFY2(popup && popup->isVisible(), qPrintable(list->objectName()));
            QCOMPARE(popup->font(), list->font());
            QCOMPARE(popup->window()->font(), list->font());
            list->hidePopup();
        }
    }

    void priorityDecidesPriorityChannelAndRevertChoices()
    {
        WindowFixture fixture;
        const MainWindow& window = *fixture.window;
        fixture.Click("miLEnglish");
        QComboBox& priority = SettingList(window, List::kPriority);
        QComboBox& revert = SettingList(window, List::kRevertChannel);

        ChooseItem(priority, 1); // Fixed
        QVERIFY(SettingList(window, List::kPriorityChannel).isEnabled());
        QCOMPARE(revert.count(), 4);
        ChooseItem(revert, 3);
        ChooseItem(priority, 2); // Selected: the same choice is there
        QCOMPARE(revert.currentText(), QStringLiteral("Priority + Talk Back "));
        QVERIFY(!SettingList(window, List::kPriorityChannel).isEnabled());
        ChooseItem(priority, 0); // Off: it is not, the first item it is
        QCOMPARE(revert.currentText(), QStringLiteral("Selected"));
        QCOMPARE(revert.count(), 2);

        QCOMPARE(fixture.Shown().Image()[kPriorityAddress], 0);
        QCOMPARE(fixture.Shown().Image()[kRevertChannelAddress], 0);
    }

    void refreshKeepsWhatAFailedStepCannotShow()
    {
        WindowFixture fixture;
        MemoryImage image = fixture.Shown().Image();
        image[kSqLevelAddress] = 10; // the list has the positions 0-9
        image[kDropoutDelayAddress] = 0xFF;
        image[kDropoutDelayAddress + 1] = 0xFF;
        fixture.Put(image);
        QCOMPARE(ListText(*fixture.window, List::kSqLevel), QStringLiteral("3"));
        QCOMPARE(TimerBox(*fixture.window, 0).value(), 300);
    }

    void numberBoxes_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<int>("endKey");
        QTest::addColumn<QString>("shown");
        QTest::newRow("above 300 becomes 300") << "999" << int(Qt::Key_Return) << "300";
        QTest::newRow("fourth digit refused") << "1234" << int(Qt::Key_Return) << "123";
        QTest::newRow("letters refused") << "4a5" << int(Qt::Key_Tab) << "45";
        QTest::newRow("empty becomes 0") << "" << int(Qt::Key_Tab) << "0";
        QTest::newRow("Escape restores") << "12" << int(Qt::Key_Escape) << "3";
    }

    void numberBoxes()
    {
        QFETCH(QString, typed);
        QFETCH(int, endKey);
        QFETCH(QString, shown);
        WindowFixture fixture;
        fixture.window->show();
        QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
        SettingSpinBox& box = TimerBox(*fixture.window, 0);
        box.setFocus();
        QTRY_VERIFY(box.hasFocus());
        QTest::keyClick(&box, Qt::Key_Backspace); // the whole text is selected on focus
        QTest::keyClicks(&box, typed);
        QTest::keyClick(&box, Qt::Key(endKey));

        QCOMPARE(box.text(), shown);
        if (endKey != Qt::Key_Escape)
            QVERIFY(!box.hasFocus());
        fixture.Click("miTWrite"); // enters what is still in the box
        QVERIFY(fixture.link.written);
        const MemoryImage& written = *fixture.link.written;
        QCOMPARE(
            written[kDropoutDelayAddress] | written[kDropoutDelayAddress + 1] << 8, shown.toInt());
    }

    void readCommandReplacesDocumentOnlyWhenCompleted()
    {
        WindowFixture fixture;
        MainWindow& window = *fixture.window;
        ChooseItem(SettingList(window, List::kTot), 7);
        const MemoryImage before = fixture.Shown().Image();

        fixture.Click("miTRead"); // the read fails or is cancelled
        QVERIFY(fixture.Shown().Image() == before);
        QCOMPARE(ListText(window, List::kTot), QStringLiteral("120"));
        QCOMPARE(
            window.windowTitle(), QStringLiteral("ZQ-614[400 - 470 MHz][FileName: Untitled.dat]"));

        fixture.link.radioImage = SampleImage();
        fixture.Click("miTRead");
        QVERIFY(fixture.Shown().Image() == SampleImage());
        QCOMPARE(CellText(window, 1, 1), QStringLiteral("439.12500"));
        QCOMPARE(ListText(window, List::kTot), QStringLiteral("60"));
        QCOMPARE(
            window.windowTitle(), QStringLiteral("ZQ-614[400 - 470 MHz][FileName: ZQ-614.dat]"));
        QCOMPARE(fixture.link.directions,
            QList<CloneDirection>({ CloneDirection::kRead, CloneDirection::kRead }));
        QVERIFY(fixture.Shown().DiffersFromSaved()); // a freshly read image is not saved yet
    }

    void writeCommandStoresPendingEditsFirst()
    {
        WindowFixture fixture;
        ChooseItem(SettingList(*fixture.window, List::kSqLevel), 7);
        fixture.Click("miTWrite");
        QVERIFY(fixture.link.written);
        QCOMPARE((*fixture.link.written)[kSqLevelAddress], 7);
        QCOMPARE(fixture.link.directions, QList<CloneDirection>({ CloneDirection::kWrite }));
        QCOMPARE(fixture.link.ports, QList<int>({ 1 }));
    }

    // On at first, in both languages; the choice reaches every transfer and
    // the next run.
    void verifyTransfersIsAChoiceThatIsRemembered()
    {
        WindowFixture fixture;
        QAction* verify = fixture.window->Bar().Tool(QStringLiteral("miTVerify"));
        QVERIFY(verify);
        QCOMPARE(verify->text(), QStringLiteral("校验传输(&V)"));
        QVERIFY(verify->isCheckable() && verify->isChecked());
        fixture.Click("miTWrite");

        fixture.Click("miTVerify");
        QVERIFY(!verify->isChecked());
        fixture.Click("miTRead");
        fixture.Click("miLEnglish");
        verify = fixture.window->Bar().Tool(QStringLiteral("miTVerify"));
        QCOMPARE(verify->text(), QStringLiteral("&Verify transfers"));
        QVERIFY(!verify->isChecked());
        QCOMPARE(fixture.link.verified, QList<bool>({ true, false }));

        MainWindow nextRun(fixture.prompts, fixture.link, Language::kChinese, 1);
        QVERIFY(!nextRun.Bar().Tool(QStringLiteral("miTVerify"))->isChecked());
        nextRun.Bar().Tool(QStringLiteral("miTVerify"))->trigger();
        MainWindow thirdRun(fixture.prompts, fixture.link, Language::kChinese, 1);
        QVERIFY(thirdRun.Bar().Tool(QStringLiteral("miTVerify"))->isChecked());
    }

    // Against the document as it was created, opened, read, saved or last
    // written: each completed write (straight or shown first) and Save take
    // the marks away, undo brings them back.
    void gridMarksWhatChangedUntilSavedOrWritten()
    {
        WindowFixture fixture;
        QCOMPARE(Marks(*fixture.window), QStringList());
        fixture.PutChannel(3, MakeChannel(440.5, std::nullopt));
        QCOMPARE(Marks(*fixture.window).size(), 6); // Tx Freq and Enc. stay empty
        QCOMPARE(Marks(*fixture.window).first(), QStringLiteral("CH 3 0: 原为：空"));

        fixture.Click("miTWrite");
        QCOMPARE(Marks(*fixture.window), QStringList());
        fixture.PutChannel(3, MakeChannel(441, std::nullopt));
        fixture.Click("miLEnglish");
        QCOMPARE(Marks(*fixture.window), QStringList({ "CH 3 0: Before: 440.50000" }));

        fixture.Click("miTPreview");
        fixture.link.radioImage = DefaultImage();
        fixture.prompts.dialogAnswer = [](QDialog&) { return QDialog::Accepted; };
        fixture.Click("miTWrite");
        QCOMPARE(Marks(*fixture.window), QStringList());
        fixture.Click("miEUndo");
        QCOMPARE(Marks(*fixture.window), QStringList({ "CH 3 0: Before: 441.00000" }));

        QTemporaryDir folder;
        fixture.prompts.saveAnswers = { folder.filePath(QStringLiteral("a.dat")) };
        fixture.Click("miFSave");
        QCOMPARE(Marks(*fixture.window), QStringList());
    }

    // On at first, in both languages; off, no cell is marked, and the next run
    // starts with it off.
    void markChangesIsAChoiceThatIsRemembered()
    {
        WindowFixture fixture;
        QAction* mark = fixture.window->Bar().Tool(QStringLiteral("miSMarkChanges"));
        QVERIFY(mark);
        QCOMPARE(mark->text(), QStringLiteral("标记更改(&M)"));
        QVERIFY(mark->isCheckable() && mark->isChecked());
        fixture.PutChannel(1, MakeChannel(440.5, 441));
        QVERIFY(!Marks(*fixture.window).isEmpty());

        fixture.Click("miSMarkChanges");
        QVERIFY(!mark->isChecked());
        QCOMPARE(Marks(*fixture.window), QStringList());
        fixture.Click("miLEnglish");
        mark = fixture.window->Bar().Tool(QStringLiteral("miSMarkChanges"));
        QCOMPARE(mark->text(), QStringLiteral("&Mark changes"));
        QVERIFY(!mark->isChecked());
        fixture.PutChannel(2, MakeChannel(441, 442));
        QCOMPARE(Marks(*fixture.window), QStringList());

        MainWindow nextRun(fixture.prompts, fixture.link, Language::kChinese, 1);
        QVERIFY(!nextRun.Bar().Tool(QStringLiteral("miSMarkChanges"))->isChecked());
        nextRun.Bar().Tool(QStringLiteral("miSMarkChanges"))->trigger();
        QVERIFY(nextRun.Bar().Tool(QStringLiteral("miSMarkChanges"))->isChecked());
        MainWindow thirdRun(fixture.prompts, fixture.link, Language::kChinese, 1);
        QVERIFY(thirdRun.Bar().Tool(QStringLiteral("miSMarkChanges"))->isChecked());
    }

    void portCommandAndStatusBar()
    {
        WindowFixture fixture;
        fixture.Click("miSPort");
        QCOMPARE(fixture.window->PortPanel().text(), QStringLiteral("COM3"));
        fixture.Click("miTWrite");
        QCOMPARE(fixture.link.ports, QList<int>({ 3 }));
        fixture.Click("miLChinese");
        QCOMPARE(fixture.window->PortPanel().text(), QStringLiteral("端口3"));
    }

    // A new document has no folder of its own: the log goes to the folder
    // last used.
    void programManyRadiosProposesALogNamedAfterTheTime()
    {
        WindowFixture fixture;
        QString log;
        QString programming;
        fixture.prompts.dialogAnswer = [&](QDialog& dialog) {
            log = dialog.findChild<QLineEdit*>(QStringLiteral("txtLog"))->text();
            programming = dialog.findChild<QLabel*>(QStringLiteral("lblProgramming"))->text();
            return QDialog::Rejected;
        };
        fixture.Click("miTFleet");
        QCOMPARE(fixture.prompts.dialogsRun, QStringList({ "frmFleet" }));
        QCOMPARE(programming, QStringLiteral("写入内容：Untitled.dat"));
        QCOMPARE(QFileInfo(log).absolutePath(), QDir::currentPath());
        QVERIFY2(QRegularExpression(QStringLiteral("^zq614-fleet-\\d{8}-\\d{6}\\.csv$"))
                     .match(QFileInfo(log).fileName())
                     .hasMatch(),
            qPrintable(log));
    }

    void dialogsOpenOverTheWindow()
    {
        WindowFixture fixture;
        fixture.Click("miHAbout");
        fixture.Click("mipMessage");
        QCOMPARE(fixture.prompts.dialogsRun, QStringList({ "frmAbout", "EmbedInfoForm" }));
    }

    void everyControlIsNamedForAssistiveTools()
    {
        WindowFixture fixture;
        fixture.Put(SampleImage());
        const QList<QWidget*> widgets = fixture.window->findChildren<QWidget*>();
        for (QWidget* widget : widgets) {
            const QString name = widget->objectName();
            if (widget->focusPolicy() == Qt::NoFocus || widget->isHidden() || name.isEmpty()
                || name.startsWith("qt_"))
                continue;
            QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
            QVERIFY2(
                !accessible->text(QAccessible::Name).isEmpty(), qPrintable(widget->objectName()));
        }
        QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&Grid(*fixture.window));
        QCOMPARE(grid->text(QAccessible::Name), QStringLiteral("信道信息"));
        QAccessibleTableInterface* table = grid->tableInterface();
        QVERIFY(table);
        QCOMPARE(table->cellAt(0, 0)->text(QAccessible::Name), QStringLiteral("439.12500"));
        QCOMPARE(table->cellAt(0, 4)->text(QAccessible::Name), QStringLiteral("高"));
        QCOMPARE(table->columnDescription(0), QStringLiteral("接收频率"));
    }
};

QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
