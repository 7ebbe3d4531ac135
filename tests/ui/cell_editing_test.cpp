// In-place editing of the channel grid, driven by real mouse clicks and key
// presses on the shown window: which editor a click or a key opens, the
// frequency editor's keys and commit, the list editors, the dependent cells,
// the Priority CH. list, and commits before the commands that store the grid.
#include "core/memory_map.h"
#include "ui/channel_view.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QComboBox>
#include <QHeaderView>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// An empty channel's row: eight empty texts, one per column.
const QStringList kEmptyRow(8, QString());
const QString kOutOfRange = QStringLiteral("Frequency is out of range.");

// The window in English, shown and active, the grid with the focus; the
// channels given are programmed first.
struct EditingFixture : WindowFixture {
    // Switches to English so captions and messages match the expectations. It programs the
    // channels before showing the window and waits for the window to be active, because key clicks
    // go to the focused widget.
    explicit EditingFixture(const QList<QPair<int, Channel>>& channels = {})
    {
        Click("miLEnglish");
        for (const auto& [number, channel] : channels)
            PutChannel(number, channel);
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            QTest::qFail("the window did not become active", __FILE__, __LINE__);
        grid().setFocus();
    }

    ChannelView& grid() { return Grid(*window); }
    // The Priority CH. list on the settings page, offering the programmed channels.
    QComboBox& priorityChannels() { return SettingList(*window, Settings::List::kPriorityChannel); }

    // Column 0 is the number column, the grid's row header.
    void ClickCell(int row, int col, Qt::MouseButton button = Qt::LeftButton)
    {
        // Rows and columns are 1-based here and model indexes 0-based, so row 3 is section 2 and
        // cell (3, 5) is model index (2, 4). The click lands in the middle of the cell or of the
        // row's number.
        if (col == 0) {
            QHeaderView& numbers = *grid().verticalHeader();
            const int y
                = numbers.sectionViewportPosition(row - 1) + numbers.sectionSize(row - 1) / 2;
            QTest::mouseClick(numbers.viewport(), button, {}, QPoint(numbers.width() / 2, y));
            return;
        }
        const QRect cell = grid().visualRect(grid().model()->index(row - 1, col - 1));
        QTest::mouseClick(grid().viewport(), button, {}, cell.center());
    }

    // Keys go where the keyboard focus is, as a user's do.
    static void Key(Qt::Key key) { QTest::keyClick(QApplication::focusWidget(), key); }
    static void Type(const QString& text) { QTest::keyClicks(QApplication::focusWidget(), text); }

    QString Cell(int row, int col) { return CellText(*window, row, col); }
    QStringList RowTexts(int row) { return ::RowTexts(*window, row); }

    // The current cell as (row, column), both 1-based, to compare with QPoint expectations.
    QPoint Current() { return { grid().Row(), grid().Col() }; }

    // The editors now visible.
    QList<QWidget*> OpenEditors()
    {
        QList<QWidget*> open;
        // The frequency editor, the tone list and the short list. Only visible ones count, so a
        // hidden editor still parented to the grid is not reported as open.
        for (const char* name : { "txtChannel", "CboChannel0", "CboChannel1" })
            for (QWidget* editor : grid().findChildren<QWidget*>(QString::fromLatin1(name)))
                if (editor->isVisible())
                    open << editor;
        return open;
    }

    QLineEdit& frequencyEditor() { return Editor<QLineEdit>("txtChannel"); }
    QComboBox& toneList() { return Editor<QComboBox>("CboChannel0"); }
    QComboBox& shortList() { return Editor<QComboBox>("CboChannel1"); }

    // The first visible editor of that name and type; qFatal aborts the run when none is open.
    template <typename T> T& Editor(const char* name)
    {
        for (T* editor : grid().findChildren<T*>(QString::fromLatin1(name)))
            if (editor->isVisible())
                return *editor;
        qFatal("no editor %s is open", name);
    }

    QStringList PriorityItems()
    {
        QStringList items;
        for (int index = 0; index < priorityChannels().count(); ++index)
            items << priorityChannels().itemText(index);
        return items;
    }
};

// A CTCSS tone that the grid shows as "67.0".
const Tone k670 = Tone::Ctcss(670);
// 023 is an octal literal in C++; the grid shows this tone as "D023N".
const Tone kD023N = Tone::Dcs(023, false);

} // namespace

class CellEditingTest : public QObject {
    Q_OBJECT

private slots:
    // Empties the variable that TransferFromBar sets to a virtual radio's device path.
    void initTestCase() { qputenv("ZQ614_PORTS", ""); }

    // Alt+Up/Down move the selected channels, as the context menu's Move Up
    // and Move Down do (the grid rules the page shares); a digit with Ctrl or
    // Alt is a shortcut's, not typing; Shift+F10 opens the context menu.
    void altUpAndDownMoveTheSelectedChannelsAndShiftF10OpensTheMenu()
    {
        // Alt+Down moves channel 3 to row 4 and the selection follows it; Alt+Up moves it back. No
        // editor opens either way.
        EditingFixture fixture({ { 3, MakeChannel(439.125, 439.125) } });
        const QStringList channel3 = fixture.RowTexts(3);
        fixture.grid().SetCurrentCell(3, 5);
        QTest::keyClick(&fixture.grid(), Qt::Key_Down, Qt::AltModifier);
        QCOMPARE(fixture.RowTexts(3), kEmptyRow);
        QCOMPARE(fixture.RowTexts(4), channel3);
        QCOMPARE(fixture.grid().SelectedChannels(), std::vector<int>({ 4 }));
        QTest::keyClick(&fixture.grid(), Qt::Key_Up, Qt::AltModifier);
        QCOMPARE(fixture.RowTexts(3), channel3);
        QCOMPARE(fixture.RowTexts(4), kEmptyRow);
        QCOMPARE(fixture.grid().SelectedChannels(), std::vector<int>({ 3 }));
        QVERIFY(fixture.OpenEditors().isEmpty());

        fixture.grid().SetCurrentCell(3, 1);
        // Ctrl+4 and Alt+4 on the Rx Freq cell neither open the editor nor change the channel.
        QTest::keyClick(&fixture.grid(), Qt::Key_4, Qt::ControlModifier);
        QTest::keyClick(&fixture.grid(), Qt::Key_4, Qt::AltModifier);
        QVERIFY(fixture.OpenEditors().isEmpty());
        QCOMPARE(fixture.RowTexts(3), channel3);

        // Shift+F10 opens the context menu, as the menu key does.
        QString opened;
        // The zero-delay timer runs once events are processed after the key press. It records the
        // active popup's name and closes it, so the test does not wait on an open menu.
        QTimer::singleShot(0, [&opened] {
            if (QWidget* popup = QApplication::activePopupWidget()) {
                opened = popup->objectName();
                popup->close();
            }
        });
        QTest::keyClick(&fixture.grid(), Qt::Key_F10, Qt::ShiftModifier);
        QCOMPARE(opened, QStringLiteral("mnuChannel"));
    }

    // The priority list offers programmed channels in number order, so index 1 is channel 9 while
    // only 3 and 9 are programmed.
    void digitOnAnEmptyChannelMakesANewChannel()
    {
        EditingFixture fixture(
            { { 3, MakeChannel(439.125, std::nullopt) }, { 9, MakeChannel(440, 440) } });
        ChooseItem(SettingList(*fixture.window, Settings::List::kPriority), 1); // Fixed
        ChooseItem(fixture.priorityChannels(), 1); // channel 9
        // Rx Freq of empty channel 5.
        fixture.grid().SetCurrentCell(5, 1);

        // The digit opens the frequency editor with that digit typed and the cursor after it.
        fixture.Key(Qt::Key_4);
        QCOMPARE(fixture.OpenEditors(), QList<QWidget*>({ &fixture.frequencyEditor() }));
        QCOMPARE(fixture.frequencyEditor().text(), QStringLiteral("4"));
        QCOMPARE(fixture.frequencyEditor().cursorPosition(), 1);
        fixture.Key(Qt::Key_Return);

        // 4 MHz is below the band: one warning with OK only, and the value becomes 400.00000.
        QCOMPARE(fixture.prompts.asked.size(), 1);
        const MessageRequest& warning = fixture.prompts.asked[0];
        QCOMPARE(warning.text, kOutOfRange);
        QCOMPARE(warning.title, QStringLiteral("ZQ-614"));
        QCOMPARE(warning.icon, QMessageBox::Warning);
        QCOMPARE(warning.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        // The new channel gets its Tx equal to Rx plus the default settings, and the cursor moves
        // to Tx Freq.
        QCOMPARE(fixture.RowTexts(5),
            QStringList(
                { "400.00000", "400.00000", "None", "None", "High", "Wide", "Yes", "Off" }));
        QCOMPARE(fixture.Current(), QPoint(5, 2));
        QVERIFY(fixture.OpenEditors().isEmpty());
        QVERIFY(fixture.grid().hasFocus());
        // Channel 5 joins the priority list in number order, while the choice stays on channel 9.
        QCOMPARE(fixture.PriorityItems(), QStringList({ "3", "5", "9" }));
        QCOMPARE(fixture.priorityChannels().currentText(), QStringLiteral("9"));

        fixture.Click("miTWrite"); // the committed editor is not committed again
        QCOMPARE(fixture.prompts.asked.size(), 1);
        QVERIFY(fixture.link.written);
        QCOMPARE(RxText(*fixture.link.written, 5), std::string("400.00000"));
        // The written image keeps 9 at the priority channel address, so adding channel 5 did not
        // change the chosen channel.
        QCOMPARE((*fixture.link.written)[kPriorityChannelAddress], 9);
    }

    // Each row gives the typed keys, the text the cell shows after Enter, and whether a range
    // warning appeared. "480" is cut to the upper edge 470 with a warning, while 470 itself gives
    // none. "439.1250099" is 11 characters; only the first nine, "439.12500", stay. A lone "."
    // reads as 0, below the band, so it shows 400.00000 with a warning.
    void typedFrequencies_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<bool>("warned");
        QTest::newRow("above the band") << "480"
                                        << "470.00000" << true;
        QTest::newRow("upper edge") << "470"
                                    << "470.00000" << false;
        QTest::newRow("6.25 kHz raster") << "439.006"
                                         << "439.00625" << false;
        QTest::newRow("5 kHz raster") << "439.0006"
                                      << "439.00000" << false;
        QTest::newRow("second point ends the number") << "445.5.25"
                                                      << "445.50000" << false;
        QTest::newRow("letters do not appear") << "4a4b5 "
                                               << "445.00000" << false;
        QTest::newRow("at most 9 characters") << "439.1250099"
                                              << "439.12500" << false;
        QTest::newRow("a lone point reads 0") << "."
                                              << "400.00000" << true;
    }

    void typedFrequencies()
    {
        QFETCH(QString, typed);
        QFETCH(QString, shown);
        QFETCH(bool, warned);
        EditingFixture fixture;
        fixture.ClickCell(2, 1);
        fixture.Type(typed);
        // The editor never holds more than nine characters, whatever was typed.
        QVERIFY(fixture.frequencyEditor().text().size() <= 9);
        // The keypad Enter commits like Return.
        fixture.Key(Qt::Key_Enter);
        QCOMPARE(fixture.Cell(2, 1), shown);
        QCOMPARE(fixture.prompts.asked.size(), warned ? 1 : 0);
    }

    // edited is the cell that is current after the click; text is the opened editor's text. On an
    // empty channel every column opens the Rx Freq editor on column 1. Enc. without a Tx frequency
    // opens the Tx Freq editor, empty. A right click moves the current cell but opens nothing.
    void clicksOpenTheEditorTheChannelNeeds_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<int>("col");
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("editor"); // "" for none
        QTest::addColumn<QPoint>("edited");
        QTest::addColumn<QString>("text");
        QTest::newRow("empty channel, any column")
            << 4 << 6 << int(Qt::LeftButton) << "txtChannel" << QPoint(4, 1) << "";
        QTest::newRow("Enc. without Tx Freq")
            << 1 << 4 << int(Qt::LeftButton) << "txtChannel" << QPoint(1, 2) << "";
        QTest::newRow("Tx Freq") << 2 << 2 << int(Qt::LeftButton) << "txtChannel" << QPoint(2, 2)
                                 << "445.00000";
        QTest::newRow("Dec.") << 1 << 3 << int(Qt::LeftButton) << "CboChannel0" << QPoint(1, 3)
                              << "67.0";
        QTest::newRow("Enc.") << 2 << 4 << int(Qt::LeftButton) << "CboChannel0" << QPoint(2, 4)
                              << "D023N";
        QTest::newRow("Scan Add") << 2 << 7 << int(Qt::LeftButton) << "CboChannel1" << QPoint(2, 7)
                                  << "Yes";
        QTest::newRow("right button") << 2 << 7 << int(Qt::RightButton) << "" << QPoint(2, 7) << "";
        // A channel number selects its row for the row commands; no editor opens.
        QTest::newRow("channel number")
            << 2 << 0 << int(Qt::LeftButton) << "" << QPoint(2, 1) << "";
    }

    void clicksOpenTheEditorTheChannelNeeds()
    {
        QFETCH(int, row);
        QFETCH(int, col);
        QFETCH(int, button);
        QFETCH(QString, editor);
        QFETCH(QPoint, edited);
        QFETCH(QString, text);
        // Channel 1 receives only, with decode tone 67.0; channel 2 uses 445 both ways with encode
        // tone D023N.
        EditingFixture fixture({ { 1, MakeChannel(439.125, std::nullopt, k670) },
            { 2, MakeChannel(445, 445, Tone::None(), kD023N) } });
        fixture.ClickCell(row, col, Qt::MouseButton(button));

        QCOMPARE(fixture.Current(), edited);
        const QList<QWidget*> open = fixture.OpenEditors();
        if (editor.isEmpty()) {
            QVERIFY(open.isEmpty());
            return;
        }
        QCOMPARE(open.size(), 1);
        QCOMPARE(open[0]->objectName(), editor);
        QVERIFY(open[0]->hasFocus());
        const auto* list = qobject_cast<QComboBox*>(open[0]);
        // A list is checked by its shown item, the frequency editor by its text.
        QCOMPARE(list ? list->currentText() : fixture.frequencyEditor().text(), text);
        // Laid over the edited cell.
        const QPoint centre = fixture.grid().viewport()->mapFrom(
            open[0]->parentWidget(), open[0]->geometry().center());
        const QModelIndex under = fixture.grid().indexAt(centre);
        QCOMPARE(QPoint(under.row() + 1, under.column() + 1), edited);
    }

    void keysOnTheGrid()
    {
        // One sequence of keys, with each step starting from where the last one left the cursor.
        EditingFixture fixture({ { 1, MakeChannel(439.125, 439.125) } });
        ChannelView& table = fixture.grid();

        table.SetCurrentCell(1, 1);
        fixture.Key(Qt::Key_Return); // frequency columns: one to the right, no editor
        QCOMPARE(fixture.Current(), QPoint(1, 2));
        QVERIFY(fixture.OpenEditors().isEmpty());

        table.SetCurrentCell(1, 5);
        fixture.Type("4.x"); // digits do nothing outside the frequency columns
        QCOMPARE(fixture.Current(), QPoint(1, 5));
        QVERIFY(fixture.OpenEditors().isEmpty());
        fixture.Key(Qt::Key_Return); // a programmed channel's list
        QCOMPARE(fixture.OpenEditors(), QList<QWidget*>({ &fixture.shortList() }));
        QCOMPARE(fixture.shortList().currentText(), QStringLiteral("High"));
        fixture.Key(Qt::Key_Escape); // no commit, the list stays open
        QCOMPARE(fixture.OpenEditors(), QList<QWidget*>({ &fixture.shortList() }));
        // In the open list, Down picks the next item, "Low", and Return commits it and moves one
        // column to the right.
        fixture.Key(Qt::Key_Down);
        fixture.Key(Qt::Key_Return);
        QCOMPARE(fixture.Cell(1, 5), QStringLiteral("Low"));
        QCOMPARE(fixture.Current(), QPoint(1, 6));

        fixture.Key(Qt::Key_Down); // the grid's own arrows onto an empty channel
        QCOMPARE(fixture.Current(), QPoint(2, 6));
        fixture.Key(Qt::Key_Return); // goes to its receive frequency
        QCOMPARE(fixture.Current(), QPoint(2, 1));
        QVERIFY(fixture.OpenEditors().isEmpty());
        fixture.Key(Qt::Key_Right);
        fixture.Type("4"); // typing on its Tx Freq goes to its Rx Freq
        QCOMPARE(fixture.Current(), QPoint(2, 1));
        QCOMPARE(fixture.frequencyEditor().text(), QStringLiteral("4"));
        fixture.Type("45");
        fixture.Key(Qt::Key_Return);
        // "4" and "45" together make "445", which is inside the band, so no warning appears.
        QCOMPARE(fixture.Cell(2, 1), QStringLiteral("445.00000"));
        QVERIFY(fixture.prompts.asked.isEmpty());
    }

    void escapeRestoresAndLeavingUnchangedDoesNothing()
    {
        EditingFixture fixture({ { 1, MakeChannel(439.125, std::nullopt) } });
        fixture.ClickCell(1, 1);
        QLineEdit& editor = fixture.frequencyEditor();
        QVERIFY(editor.hasFocus());
        // The editor opens with all its text selected, so typing replaces it.
        QCOMPARE(editor.selectedText(), QStringLiteral("439.12500"));
        fixture.Type("99");
        fixture.Key(Qt::Key_Escape);
        QCOMPARE(editor.text(), QStringLiteral("439.12500"));
        QVERIFY(editor.isVisible());

        // Clicking the empty channel 3 opens its Rx Freq editor, which the next check sees.
        fixture.ClickCell(3, 1); // leaving commits: the text is what it was
        QCOMPARE(fixture.Cell(1, 1), QStringLiteral("439.12500"));
        QCOMPARE(fixture.OpenEditors(), QList<QWidget*>({ &fixture.frequencyEditor() }));
        QCOMPARE(fixture.Current(), QPoint(3, 1));
        fixture.ClickCell(3, 5); // left untouched: the empty channel stays empty
        QCOMPARE(fixture.RowTexts(3), kEmptyRow);
        QVERIFY(fixture.prompts.asked.isEmpty());
    }

    // Emptying Rx Freq empties the whole channel and takes it out of the priority list. The choice
    // survives while its channel remains and becomes none (-1) once it goes.
    void emptyingTheReceiveFrequencyEmptiesTheChannel()
    {
        EditingFixture fixture(
            { { 2, MakeChannel(439.125, 439.125, k670) }, { 4, MakeChannel(445, std::nullopt) } });
        ChooseItem(SettingList(*fixture.window, Settings::List::kPriority), 1);
        ChooseItem(fixture.priorityChannels(), 0); // channel 2

        fixture.ClickCell(4, 1);
        fixture.Key(Qt::Key_Backspace);
        fixture.Key(Qt::Key_Return);
        QCOMPARE(fixture.RowTexts(4), kEmptyRow);
        QCOMPARE(fixture.PriorityItems(), QStringList({ "2" }));
        QCOMPARE(fixture.priorityChannels().currentText(), QStringLiteral("2"));

        fixture.ClickCell(2, 1);
        fixture.Key(Qt::Key_Backspace);
        fixture.ClickCell(5, 5); // leaving the editor commits too
        QCOMPARE(fixture.RowTexts(2), kEmptyRow);
        QVERIFY(fixture.PriorityItems().isEmpty());
        QCOMPARE(fixture.priorityChannels().currentIndex(), -1);
        QVERIFY(fixture.prompts.asked.isEmpty());

        // With no priority channel left, the image holds 0xFF at that address, and channel 2's Rx
        // text is gone.
        QCOMPARE(fixture.Shown().Image()[kPriorityChannelAddress], 0xFF);
        QCOMPARE(RxText(fixture.Shown().Image(), 2), std::string());
    }

    // Clearing Tx Freq blanks Enc. as well. Giving a Tx frequency again brings Enc. back as None,
    // not D023N, and the cursor moves right to Dec.
    void transmitFrequencyCarriesTheEncodeTone()
    {
        EditingFixture fixture({ { 1, MakeChannel(439.125, 439.125, k670, kD023N) } });
        fixture.ClickCell(1, 2);
        fixture.Key(Qt::Key_Backspace);
        fixture.Key(Qt::Key_Return);
        QCOMPARE(fixture.RowTexts(1),
            QStringList({ "439.12500", "", "67.0", "", "High", "Wide", "Yes", "Off" }));

        fixture.ClickCell(1, 4); // "Enc." leads to "Tx Freq"
        fixture.Type("445");
        fixture.Key(Qt::Key_Return);
        QCOMPARE(fixture.RowTexts(1),
            QStringList(
                { "439.12500", "445.00000", "67.0", "None", "High", "Wide", "Yes", "Off" }));
        QCOMPARE(fixture.Current(), QPoint(1, 3));
    }

    // The BCL list offers three choices while a decode tone is set. Setting the decode tone to
    // None turns BCL to Off and leaves two choices, without QT/DQT.
    void noDecodeToneTurnsToneLockoutOff()
    {
        EditingFixture fixture(
            { { 1, MakeChannel(439.125, std::nullopt, k670, Tone::None(), BusyLockout::kQtDqt) } });
        fixture.ClickCell(1, 8);
        QCOMPARE(fixture.shortList().count(), 3);
        QCOMPARE(fixture.shortList().currentText(), QStringLiteral("QT/DQT"));

        fixture.ClickCell(1, 3); // leaving the BCL list commits what it shows
        QCOMPARE(fixture.Cell(1, 8), QStringLiteral("QT/DQT"));
        QCOMPARE(fixture.OpenEditors(), QList<QWidget*>({ &fixture.toneList() }));
        fixture.Key(Qt::Key_Home); // "None"
        fixture.Key(Qt::Key_Return);
        QCOMPARE(fixture.Cell(1, 3), QStringLiteral("None"));
        QCOMPARE(fixture.Cell(1, 8), QStringLiteral("Off"));

        fixture.ClickCell(1, 8);
        QCOMPARE(fixture.shortList().count(), 2);
        QCOMPARE(fixture.shortList().itemText(1), QStringLiteral("Carrier"));
    }

    // An image may hold a tone lockout without a decode tone; its list then
    // lacks the cell's text and shows no choice, which must not empty the cell.
    void listWithoutTheCellsTextLeavesTheCell()
    {
        // Both tones None with BCL QT/DQT: the list lacks "QT/DQT" and shows no item.
        EditingFixture fixture({ { 1,
            MakeChannel(
                439.125, std::nullopt, Tone::None(), Tone::None(), BusyLockout::kQtDqt) } });
        fixture.ClickCell(1, 8);
        QCOMPARE(fixture.shortList().currentIndex(), -1);
        // Return with no item chosen keeps the cell's text and moves on to the next row's Rx Freq.
        fixture.Key(Qt::Key_Return);
        QCOMPARE(fixture.Cell(1, 8), QStringLiteral("QT/DQT"));
        QCOMPARE(fixture.Current(), QPoint(2, 1));
    }

    // Return in the last column moves to column 1 of the next row, and from row 16, the last, back
    // to row 1.
    void enterInAListMovesOnAndWraps_data()
    {
        QTest::addColumn<int>("row");
        QTest::addColumn<QPoint>("next");
        QTest::newRow("last column") << 7 << QPoint(8, 1);
        QTest::newRow("last row") << 16 << QPoint(1, 1);
    }

    void enterInAListMovesOnAndWraps()
    {
        QFETCH(int, row);
        QFETCH(QPoint, next);
        EditingFixture fixture({ { row,
            MakeChannel(
                439.125, std::nullopt, Tone::None(), Tone::None(), BusyLockout::kCarrier) } });
        fixture.ClickCell(row, 8);
        QCOMPARE(fixture.shortList().currentText(), QStringLiteral("Carrier"));
        fixture.Key(Qt::Key_Return);
        QCOMPARE(fixture.Current(), next);
        QVERIFY(fixture.OpenEditors().isEmpty());
        QVERIFY(fixture.grid().hasFocus());
        QCOMPARE(fixture.Cell(row, 8), QStringLiteral("Carrier"));
    }

    // Each command must commit the open editor before it stores or replaces the grid, cancelled or
    // failed commands included.
    void openEditorIsCommittedBeforeTheGridIsStored_data()
    {
        QTest::addColumn<QString>("tool");
        QTest::newRow("Save") << "miFSave";
        QTest::newRow("Write") << "miTWrite";
        QTest::newRow("language switch") << "miLChinese";
        QTest::newRow("New, cancelled") << "miFNew";
        QTest::newRow("Read, failed") << "miTRead";
    }

    void openEditorIsCommittedBeforeTheGridIsStored()
    {
        QFETCH(QString, tool);
        EditingFixture fixture;
        // The one answer is for New's question, so New is cancelled and the committed value stays.
        fixture.prompts.answers = { QMessageBox::Cancel }; // New
        fixture.ClickCell(3, 1);
        // "480" is above the band, so committing gives the range warning and 470.00000.
        fixture.Type("480"); // no Enter: the editor is still open
        fixture.Click(qPrintable(tool));

        // value(0) yields a default request when nothing was asked, so the comparison fails
        // instead of indexing past the end.
        QCOMPARE(fixture.prompts.asked.value(0).text, kOutOfRange);
        QVERIFY(fixture.OpenEditors().isEmpty());
        QCOMPARE(fixture.Cell(3, 1), QStringLiteral("470.00000"));
        QCOMPARE(RxText(fixture.Shown().Image(), 3), std::string("470.00000"));
    }

    // Closing asks whether to save, and Cancel keeps the window open, so close() returns false.
    // The editor was committed before the question: the image already holds 445.00000.
    void openEditorIsCommittedBeforeTheWindowCloses()
    {
        EditingFixture fixture;
        fixture.ClickCell(1, 1);
        fixture.Type("445");
        fixture.prompts.answers = { QMessageBox::Cancel }; // the question to save
        QVERIFY(!fixture.window->close());
        QCOMPARE(fixture.prompts.asked.size(), 1);
        QCOMPARE(RxText(fixture.Shown().Image(), 1), std::string("445.00000"));
        QCOMPARE(fixture.Cell(1, 1), QStringLiteral("445.00000"));
    }
};

QTEST_MAIN(CellEditingTest)
#include "cell_editing_test.moc"
