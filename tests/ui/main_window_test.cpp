// The main window driven through its real widgets and its tool dispatch:
// start-up, New, the language switch, the optional features panel, the radio
// commands and accessibility.
#include "core/app_state.h"
#include "core/channel_binding.h"
#include "core/e2prom.h"
#include "core/text_table.h"
#include "ui/setting_spin_box.h"
#include "ui_fixture.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTableWidget>
#include <QTest>

namespace {

QString ListText(const frmMain& window, int index)
{
    return window.fraSetting->CboSetting[index]->currentText();
}

// Selected text of every list and the two spinner values.
QStringList PanelState(const frmMain& window)
{
    QStringList state;
    for (QComboBox* list : window.fraSetting->CboSetting)
        state << QString::number(list->currentIndex());
    for (SettingSpinBox* spinner : window.fraSetting->updSetting)
        state << QString::number(spinner->value());
    return state;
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

} // namespace

class MainWindowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { qputenv("ZQ614_PORTS", ""); }

    void startsInChineseWithDefaultDocument()
    {
        gbytLanguage = kEnglish; // whatever the previous run ended with
        WindowFixture fixture;
        frmMain& window = *fixture.window;
        QCOMPARE(
            window.windowTitle(), QStringLiteral("ZQ-614[400 - 470 MHz][FileName: Untitled.dat]"));
        QCOMPARE(window.PortPanel().text(), QStringLiteral("端口1"));
        QVERIFY(window.Bar().Tool("miLChinese")->isChecked());
        QVERIFY(!window.Bar().Tool("miLEnglish")->isChecked());
        QCOMPARE(window.fraChannel->title(), QStringLiteral("信道信息"));
        QCOMPARE(window.fraChannel->TextMatrix(0, 0), QStringLiteral("信道"));
        QCOMPARE(window.fraChannel->TextMatrix(0, 8), QStringLiteral("繁忙锁定"));
        QCOMPARE(window.fraChannel->TextMatrix(16, 0), QStringLiteral("16"));
        QCOMPARE(GridTexts(*window.fraChannel), QStringList(16 * 8, QString()));
        QCOMPARE(window.fraChannel->Row(), 1);
        QCOMPARE(window.fraChannel->Col(), 1);
        QCOMPARE(window.fraChannel->CboChannel[0]->count(), 265);
        QCOMPARE(int(window.fraChannel->mbytRow), 16);
        QVERIFY(!E2promChanged());

        const QStringList shown = { "60", "3", "开", "关", "开", "中文", "关", "0.5", "关", "关",
            "", "选定＋当前通话" };
        for (int index = 0; index < kSettingLists; ++index)
            QCOMPARE(ListText(window, index), shown[index]);
        QVERIFY(!window.fraSetting->CboSetting[kSetPriorityChannel]->isEnabled());
        QCOMPARE(window.fraSetting->updSetting[0]->text(), QStringLiteral("3"));
        QCOMPARE(window.fraSetting->updSetting[1]->text(), QStringLiteral("3"));
        QCOMPARE(window.fraModel->CboModel[0]->currentText(), QStringLiteral("ZQ-614"));
        QCOMPARE(window.fraModel->CboModel[1]->currentText(), QStringLiteral("400-470 MHz"));
    }

    void captionDropsTrailingBackslash()
    {
        WindowFixture fixture;
        gstrFileName = "C:\\radios\\";
        QCOMPARE(fixture.window->ModifyCaption(),
            QStringLiteral("ZQ-614[400 - 470 MHz][FileName: C:\\radios]"));
        QCOMPARE(gstrFileName, std::string("C:\\radios"));
    }

    void enterInAListMovesTheFocusOn()
    {
        WindowFixture fixture;
        fixture.window->show();
        QVERIFY(QTest::qWaitForWindowActive(fixture.window.get()));
        for (QComboBox* list : { fixture.window->fraModel->CboModel[0],
                 fixture.window->fraSetting->CboSetting[kSetTot] }) {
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
        gbytE2prom[0xFFF] = 0x12;
        const E2prom before = gbytE2prom;
        const QString caption = fixture.window->windowTitle();
        for (const char* tool : { "miPScan", "miMModel", "noSuchTool" }) {
            if (QAction* action = fixture.window->Bar().Tool(QString::fromLatin1(tool)))
                QVERIFY2(!action->isEnabled(), tool);
            fixture.window->MainBar_ToolClick(QString::fromLatin1(tool));
        }
        QVERIFY(gbytE2prom == before);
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
        gbytE2prom = SampleImage();
        fixture.window->RefreshData();
        gstrFileName = "/some/where/radio.dat";
        const QString caption = fixture.window->ModifyCaption();
        fixture.window->setWindowTitle(caption);
        fixture.prompts.answers = { answer };

        fixture.Click("miFNew");

        QCOMPARE(fixture.prompts.asked.size(), 1);
        const MessageRequest& question = fixture.prompts.asked[0];
        QCOMPARE(question.text, QStringLiteral("所有数据将被清空。"));
        QCOMPARE(question.title, QStringLiteral("Alert!"));
        QCOMPARE(question.icon, QMessageBox::Warning);
        QCOMPARE(question.defaultButton, QMessageBox::Cancel);
        E2prom expected = SampleImage();
        if (cleared)
            FillDefaultContent(expected);
        QVERIFY(gbytE2prom == expected);
        QCOMPARE(fixture.window->fraChannel->TextMatrix(1, 1).isEmpty(), cleared);
        QCOMPARE(fixture.window->windowTitle(), caption);
    }

    void languageSwitchKeepsDocumentAndSelections()
    {
        WindowFixture fixture;
        frmMain& window = *fixture.window;
        gbytE2prom = SampleImage();
        window.RefreshData();
        ChooseItem(*window.fraSetting->CboSetting[kSetTot], 5);
        ChooseItem(*window.fraSetting->CboSetting[kSetPriority], 1);
        ChooseItem(*window.fraSetting->CboSetting[kSetPriorityChannel], 0);
        ChooseItem(*window.fraSetting->CboSetting[kSetRevertChannel], 3);
        const QStringList panel = PanelState(window);

        fixture.Click("miLEnglish");

        QCOMPARE(gbytLanguage, kEnglish);
        QCOMPARE(PanelState(window), panel);
        QCOMPARE(ListText(window, kSetVoiceAnnounce), QStringLiteral("English"));
        QCOMPARE(ListText(window, kSetRevertChannel), QStringLiteral("Priority + Talk Back "));
        QCOMPARE(window.fraChannel->TextMatrix(0, 1), QStringLiteral("Rx Freq"));
        QCOMPARE(window.fraChannel->TextMatrix(1, 5), QStringLiteral("High"));
        QCOMPARE(window.fraChannel->TextMatrix(1, 3), QStringLiteral("67.0"));
        QCOMPARE(window.PortPanel().text(), QStringLiteral("COM1"));
        QVERIFY(window.Bar().Tool("miLEnglish")->isChecked());
        QVERIFY(!window.Bar().Tool("miLChinese")->isChecked());
        QCOMPARE(window.Bar().Tool("miFNew")->text(), QStringLiteral("&New..."));
        QCOMPARE(window.fraChannel->CboChannel[0]->count(), 265);
        QCOMPARE(window.fraChannel->CboChannel[0]->itemText(0), QStringLiteral("None"));
        QCOMPARE(window.fraModel->CboModel[0]->count(), 1);
        const E2prom english = gbytE2prom;

        fixture.Click("miLChinese");
        fixture.Click("miLChinese"); // the same language rebuilds all the same

        QVERIFY(gbytE2prom == english);
        QCOMPARE(PanelState(window), panel);
        QCOMPARE(window.fraChannel->TextMatrix(1, 5), QStringLiteral("高"));
        QCOMPARE(window.Bar().Tool("miFNew")->text(), QStringLiteral("新建(&N)..."));
        QCOMPARE(window.fraChannel->CboChannel[0]->count(), 265);
        QCOMPARE(window.fraModel->CboModel[1]->count(), 1);
        QCOMPARE(
            window.windowTitle(), QStringLiteral("ZQ-614[400 - 470 MHz][FileName: Untitled.dat]"));
    }

    // No caption or item is drawn smaller than its neighbours to fit: the
    // captions share one font, the lists another, and everything fits its
    // place in both languages without overlapping.
    void optionalFeaturesFitAtOneSizePerKind()
    {
        WindowFixture fixture;
        SettingPanel& panel = *fixture.window->fraSetting;
        QCOMPARE(panel.geometry().right(), fixture.window->fraChannel->geometry().right());
        for (const char* language : { "miLEnglish", "miLChinese" }) {
            fixture.Click(language);
            ChooseItem(*panel.CboSetting[kSetPriority], 1); // Fixed: all four Revert CH. items
            QList<QWidget*> controls;
            for (QLabel* label : panel.lblSetting) {
                QCOMPARE(label->font(), panel.lblSetting[0]->font());
                QVERIFY2(label->fontMetrics().horizontalAdvance(label->text()) <= label->width(),
                    qPrintable(label->text()));
                controls << label;
            }
            for (QComboBox* list : panel.CboSetting) {
                QCOMPARE(list->font(), panel.CboSetting[0]->font());
                for (int item = 0; item < list->count(); ++item)
                    QVERIFY2(list->fontMetrics().horizontalAdvance(list->itemText(item))
                            <= TextRoom(*list),
                        qPrintable(list->itemText(item)));
                controls << list;
            }
            for (SettingSpinBox* spinner : panel.updSetting)
                controls << spinner;
            for (QWidget* control : controls) {
                QVERIFY(panel.contentsRect().contains(control->geometry()));
                for (QWidget* other : controls)
                    QVERIFY2(control == other || !control->geometry().intersects(other->geometry()),
                        qPrintable(control->objectName() + " " + other->objectName()));
            }
        }
    }

    void priorityDecidesPriorityChannelAndRevertChoices()
    {
        WindowFixture fixture;
        SettingPanel& panel = *fixture.window->fraSetting;
        fixture.Click("miLEnglish");
        QComboBox& priority = *panel.CboSetting[kSetPriority];
        QComboBox& revert = *panel.CboSetting[kSetRevertChannel];

        ChooseItem(priority, 1); // Fixed
        QVERIFY(panel.CboSetting[kSetPriorityChannel]->isEnabled());
        QCOMPARE(revert.count(), 4);
        ChooseItem(revert, 3);
        ChooseItem(priority, 2); // Selected: the same choice is there
        QCOMPARE(revert.currentText(), QStringLiteral("Priority + Talk Back "));
        QVERIFY(!panel.CboSetting[kSetPriorityChannel]->isEnabled());
        ChooseItem(priority, 0); // Off: it is not, the first item it is
        QCOMPARE(revert.currentText(), QStringLiteral("Selected"));
        QCOMPARE(revert.count(), 2);

        fixture.window->UpdateE2prom();
        QCOMPARE(gbytE2prom[kPriorityAddr], 0);
        QCOMPARE(gbytE2prom[kRevertChannelAddr], 0);
    }

    void refreshKeepsWhatAFailedStepCannotShow()
    {
        WindowFixture fixture;
        gbytE2prom[kSqLevelAddr] = 10; // the list has the positions 0-9
        gbytE2prom[kDropoutDelayAddr] = 0xFF;
        gbytE2prom[kDropoutDelayAddr + 1] = 0xFF;
        fixture.window->RefreshData();
        QCOMPARE(ListText(*fixture.window, kSetSqLevel), QStringLiteral("3"));
        QCOMPARE(fixture.window->fraSetting->updSetting[0]->value(), 300);
        QCOMPARE(int(fixture.window->fraChannel->mbytRow), 16);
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
        SettingSpinBox& box = *fixture.window->fraSetting->updSetting[0];
        box.setFocus();
        QTRY_VERIFY(box.hasFocus());
        QTest::keyClick(&box, Qt::Key_Backspace); // the whole text is selected on focus
        QTest::keyClicks(&box, typed);
        QTest::keyClick(&box, Qt::Key(endKey));

        QCOMPARE(box.text(), shown);
        if (endKey != Qt::Key_Escape)
            QVERIFY(!box.hasFocus());
        fixture.window->UpdateE2prom();
        QCOMPARE(
            gbytE2prom[kDropoutDelayAddr] | gbytE2prom[kDropoutDelayAddr + 1] << 8, shown.toInt());
    }

    void readCommandReplacesDocumentOnlyWhenCompleted()
    {
        WindowFixture fixture;
        frmMain& window = *fixture.window;
        ChooseItem(*window.fraSetting->CboSetting[kSetTot], 7); // a pending edit
        const E2prom before = gbytE2prom;

        fixture.Click("miTRead"); // the read fails or is cancelled
        QVERIFY(gbytE2prom == before);
        QCOMPARE(ListText(window, kSetTot), QStringLiteral("120"));
        QCOMPARE(
            window.windowTitle(), QStringLiteral("ZQ-614[400 - 470 MHz][FileName: Untitled.dat]"));

        fixture.link.radioImage = SampleImage();
        fixture.Click("miTRead");
        QVERIFY(gbytE2prom == SampleImage());
        QCOMPARE(window.fraChannel->TextMatrix(1, 1), QStringLiteral("439.12500"));
        QCOMPARE(ListText(window, kSetTot), QStringLiteral("60"));
        QCOMPARE(
            window.windowTitle(), QStringLiteral("ZQ-614[400 - 470 MHz][FileName: ZQ-614.dat]"));
        QCOMPARE(fixture.link.modes, QList<int>({ kCloneRead, kCloneRead }));
        QVERIFY(E2promChanged()); // a freshly read image is not saved yet
    }

    void writeCommandStoresPendingEditsFirst()
    {
        WindowFixture fixture;
        ChooseItem(*fixture.window->fraSetting->CboSetting[kSetSqLevel], 7);
        fixture.Click("miTWrite");
        QVERIFY(fixture.link.written);
        QCOMPARE((*fixture.link.written)[kSqLevelAddr], 7);
        QCOMPARE(fixture.link.modes, QList<int>({ kCloneWrite }));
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

        frmMain nextRun(fixture.prompts, fixture.link);
        QVERIFY(!nextRun.Bar().Tool(QStringLiteral("miTVerify"))->isChecked());
        nextRun.Bar().Tool(QStringLiteral("miTVerify"))->trigger();
        frmMain thirdRun(fixture.prompts, fixture.link);
        QVERIFY(thirdRun.Bar().Tool(QStringLiteral("miTVerify"))->isChecked());
    }

    void portCommandAndStatusBar()
    {
        WindowFixture fixture;
        fixture.Click("miSPort");
        QCOMPARE(gbytCommPort, 3);
        QCOMPARE(fixture.window->PortPanel().text(), QStringLiteral("COM3"));
        fixture.Click("miLChinese");
        QCOMPARE(fixture.window->PortPanel().text(), QStringLiteral("端口3"));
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
        gbytE2prom = SampleImage();
        fixture.window->RefreshData();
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
        QAccessibleInterface* grid
            = QAccessible::queryAccessibleInterface(fixture.window->fraChannel->Channelgrid);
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
