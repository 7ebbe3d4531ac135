// Undo and redo, the clipboard and the row commands of the channel grid,
// driven through the bar's tools, the grid's context menu and the keyboard:
// every step restores the grid, the panel and the message exactly, a paste
// reports what the radio cannot hold, and moved channels keep Priority CH.
#include "core/embedded_message.h"
#include "core/memory_map.h"
#include "files/channel_clipboard.h"
#include "files/data_file.h"
#include "files/file_size_limit.h"
#include "ui/channel_view.h"
#include "ui/setting_spin_box.h"
#include "ui_fixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QInputDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

namespace {

// Everything the user sees of the document.
struct View {
    QStringList grid;
    QStringList panel;
    std::string message;
    QString caption;

    bool operator==(const View& other) const
    {
        return grid == other.grid && panel == other.panel && message == other.message
            && caption == other.caption;
    }
};

View Look(MainWindow& window)
{
    View view { GridTexts(window), {}, {}, window.windowTitle() };
    for (Settings::List shown : Settings::kLists) {
        const QComboBox* list = &SettingList(window, shown);
        QStringList items;
        for (int index = 0; index < list->count(); ++index)
            items << list->itemText(index);
        view.panel << QStringLiteral("%1 [%2] %3")
                          .arg(items.join(QLatin1Char('|')), list->currentText())
                          .arg(list->isEnabled());
    }
    for (int index = 0; index < 2; ++index)
        view.panel << TimerBox(window, index).text();
    const EmbeddedMessage message = window.Edited().Get().Message();
    view.message = MessageLineText(message, 0) + "/" + MessageLineText(message, 1);
    return view;
}

// Where two views differ, for a failure's message.
QByteArray Difference(const View& actual, const View& expected)
{
    QStringList lines;
    for (qsizetype index = 0; index < actual.grid.size(); ++index)
        if (actual.grid[index] != expected.grid.value(index))
            lines << QStringLiteral("cell %1,%2: %3 instead of %4")
                         .arg(index / 8 + 1)
                         .arg(index % 8 + 1)
                         .arg(actual.grid[index], expected.grid.value(index));
    for (qsizetype index = 0; index < actual.panel.size(); ++index)
        if (actual.panel[index] != expected.panel.value(index))
            lines << QStringLiteral("panel %1: %2 instead of %3")
                         .arg(index)
                         .arg(actual.panel[index], expected.panel.value(index));
    if (actual.message != expected.message)
        lines << QStringLiteral("message: %1 instead of %2")
                     .arg(QString::fromStdString(actual.message),
                         QString::fromStdString(expected.message));
    if (actual.caption != expected.caption)
        lines << QStringLiteral("caption: %1 instead of %2").arg(actual.caption, expected.caption);
    return lines.join(QLatin1Char('\n')).toUtf8();
}

// The window in English, shown and active, with channel 1 of SampleImage.
struct EditFixture : WindowFixture {
    EditFixture()
    {
        Click("miLEnglish");
        Put(SampleImage());
        window->show();
        if (!QTest::qWaitForWindowActive(window.get()))
            QTest::qFail("the window did not become active", __FILE__, __LINE__);
        grid().setFocus();
    }

    ChannelView& grid() { return Grid(*window); }
    QComboBox& list(Settings::List shown) { return SettingList(*window, shown); }

    void SelectRows(int first, int last)
    {
        std::vector<int> channels;
        for (int channel = first; channel <= last; ++channel)
            channels.push_back(channel);
        grid().SelectChannels(channels);
    }

    // A dialog or a menu that was shown leaves no window active offscreen.
    void Activate()
    {
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get()))
            QTest::qFail("the window did not become active", __FILE__, __LINE__);
    }

    // Types a frequency into a cell as a user does: click, type, Enter.
    void TypeFrequency(int row, int col, const QString& text)
    {
        Activate();
        const QRect cell = grid().visualRect(grid().model()->index(row - 1, col - 1));
        QTest::mouseClick(grid().viewport(), Qt::LeftButton, {}, cell.center());
        QTest::keyClicks(QApplication::focusWidget(), text);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }

    // Opens the grid's context menu and chooses the item with the path
    // `texts` (a submenu's title, then its item).
    void ChooseFromChannelMenu(const QStringList& texts)
    {
        QTimer::singleShot(0, [texts] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            QVERIFY(menu);
            for (const QString& text : texts) {
                QAction* found = nullptr;
                for (QAction* action : menu->actions())
                    if (action->text() == text)
                        found = action;
                QVERIFY2(found && found->isEnabled(), qPrintable(text));
                if (found->menu()) {
                    menu = found->menu();
                    continue;
                }
                found->trigger();
            }
            for (QWidget* popup = QApplication::activePopupWidget(); popup;
                 popup = QApplication::activePopupWidget())
                popup->close();
        });
        emit grid().customContextMenuRequested(grid().viewport()->rect().center());
    }

    QStringList Row(int channel) { return RowTexts(*window, channel); }
};

const QStringList kEmptyRow(8, QString());

} // namespace

class EditCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

private slots:
    // One step for every kind of edit, then back to the start and forward to
    // the end again, each view exact; a language switch on the way changes
    // nothing of the history.
    void undoAndRedoRestoreEveryStepExactly()
    {
        const QString otherFile = m_dir.filePath(QStringLiteral("other.dat"));
        MemoryImage other = SampleImage();
        WriteChannel(other, 7, MakeChannel(460, 460));
        QVERIFY(WriteDataFile(QFile::encodeName(otherFile).toStdString(), other));

        const QString startFile = m_dir.filePath(QStringLiteral("start.dat"));
        QVERIFY(WriteDataFile(QFile::encodeName(startFile).toStdString(), SampleImage()));

        EditFixture fixture;
        MainWindow& window = *fixture.window;
        // The language switch below builds the bar anew.
        const auto canUndo
            = [&] { return window.Bar().Tool(QStringLiteral("miEUndo"))->isEnabled(); };
        const auto canRedo
            = [&] { return window.Bar().Tool(QStringLiteral("miERedo"))->isEnabled(); };
        QVERIFY(canUndo() && !canRedo()); // the fixture put its image in as an edit
        fixture.prompts.answers << QMessageBox::No; // the fixture's image is not saved
        fixture.prompts.openAnswers << startFile;
        fixture.Click("miFOpen");
        QList<View> views { Look(window) };
        const auto step = [&] { views << Look(window); };

        fixture.TypeFrequency(2, 1, QStringLiteral("446.1"));
        step();
        QComboBox& priority = fixture.list(Settings::List::kPriority);
        ChooseItem(priority, priority.currentIndex() == 0 ? 1 : 0); // Priority CH. follows
        step();
        SettingSpinBox& dropout = TimerBox(window, 0);
        dropout.setFocus();
        dropout.selectAll();
        QTest::keyClicks(&dropout, QStringLiteral("120"));
        QTest::keyClick(&dropout, Qt::Key_Return);
        step();
        fixture.prompts.dialogAnswer = [](QDialog& dialog) {
            dialog.findChild<QLineEdit*>(QStringLiteral("txtMsg0"))
                ->setText(QStringLiteral("HELLO"));
            dialog.findChild<QPushButton*>(QStringLiteral("CmdClose"))->click();
            return 0;
        };
        fixture.Click("mipMessage");
        step();
        fixture.SelectRows(1, 2);
        fixture.Click("miECopy");
        fixture.SelectRows(5, 5);
        fixture.Click("miEPaste"); // two rows, one step
        step();
        fixture.SelectRows(1, 6);
        fixture.ChooseFromChannelMenu({ "Set TX Power", "Low" });
        step();
        fixture.SelectRows(1, 1);
        fixture.ChooseFromChannelMenu({ "Move Down" });
        step();
        fixture.prompts.answers << QMessageBox::Ok;
        fixture.Click("miFNew");
        step();
        fixture.TypeFrequency(3, 1, QStringLiteral("430"));
        step();
        fixture.prompts.answers << QMessageBox::No; // do not save the changes
        fixture.prompts.openAnswers << otherFile;
        fixture.Click("miFOpen");
        step();
        QCOMPARE(fixture.prompts.answers.size(), 0);
        for (int index = 1; index < views.size(); ++index)
            QVERIFY2(!(views[index] == views[index - 1]), qPrintable(QString::number(index)));

        fixture.Click("miLChinese");
        fixture.Click("miLEnglish");
        QVERIFY(Look(window) == views.last());
        QVERIFY(!canRedo());

        // Undo by the keyboard, redo by the tool.
        for (int index = views.size() - 2; index >= 0; --index) {
            fixture.Activate();
            fixture.grid().setFocus();
            QTest::keyClick(&fixture.grid(), Qt::Key_Z, Qt::ControlModifier);
            QVERIFY2(
                Look(window) == views[index], Difference(Look(window), views[index]).constData());
        }
        // Before the first Open: the fixture's image in the first document.
        fixture.Click("miEUndo");
        QVERIFY(window.windowTitle().endsWith(QStringLiteral("[FileName: Untitled.dat]")));
        fixture.Click("miEUndo"); // the fixture put its image in place as an edit would
        QCOMPARE(GridTexts(window), QStringList(16 * 8, QString()));
        QVERIFY(!canUndo() && canRedo());
        fixture.Click("miERedo");
        fixture.Click("miERedo");
        for (int index = 1; index < views.size(); ++index) {
            fixture.Click("miERedo");
            QVERIFY2(
                Look(window) == views[index], Difference(Look(window), views[index]).constData());
        }
        QVERIFY(canUndo() && !canRedo());
        QCOMPARE(fixture.prompts.asked.size(), 3); // the Opens and New asked, nothing since
    }

    // Undoing an Open brings back the document before it with its name, and
    // it still counts as changed, so that exit asks; redoing brings back the
    // file as it was opened.
    void undoingOpenBringsBackTheDocumentBeforeIt()
    {
        const QString path = m_dir.filePath(QStringLiteral("opened.dat"));
        QVERIFY(WriteDataFile(QFile::encodeName(path).toStdString(), SampleImage()));
        EditFixture fixture;
        MainWindow& window = *fixture.window;
        fixture.TypeFrequency(2, 1, QStringLiteral("440"));
        const QString untitled = window.windowTitle();
        fixture.prompts.answers << QMessageBox::No;
        fixture.prompts.openAnswers << path;
        fixture.Click("miFOpen");
        QVERIFY(window.windowTitle().endsWith(QDir::toNativeSeparators(path) + QLatin1Char(']')));

        fixture.Click("miEUndo");
        QCOMPARE(window.windowTitle(), untitled);
        QCOMPARE(fixture.Row(2).first(), QStringLiteral("440.00000"));
        QVERIFY(window.Edited().Get().DiffersFromSaved());

        fixture.Click("miERedo");
        QVERIFY(window.windowTitle().endsWith(QDir::toNativeSeparators(path) + QLatin1Char(']')));
        QCOMPARE(fixture.Row(2), kEmptyRow);
        QVERIFY(!window.Edited().Get().DiffersFromSaved());
    }

    // Copied rows go out as CHIRP's tab-separated columns and as the
    // program's own rows; the own rows paste back exactly (BCL and the bytes
    // the grid does not show included), the text alone as CHIRP would.
    void copyAndPasteRoundTrip()
    {
        EditFixture fixture;
        MemoryImage image = fixture.Shown().Image();
        Channel carrier = ReadChannel(image, 1, kZq614.band);
        carrier.busyLockout = BusyLockout::kCarrier;
        WriteChannel(image, 1, carrier);
        image[RecordStart(1) + 14] = 0x5A; // a byte the grid does not show
        fixture.Put(image);
        const QStringList channel1 = fixture.Row(1);
        QCOMPARE(channel1.last(), QStringLiteral("Carrier"));

        fixture.SelectRows(1, 3); // 2 and 3 are empty and not copied
        QTest::keyClick(&fixture.grid(), Qt::Key_C, Qt::ControlModifier);
        const QMimeData& copied = *QApplication::clipboard()->mimeData();
        const QStringList lines = copied.text().split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
        QCOMPARE(lines.size(), 2);
        QVERIFY(lines[0].startsWith(QStringLiteral("Location\tName\tFrequency\tDuplex\tOffset")));
        QVERIFY(lines[1].startsWith(QStringLiteral("1\t\t439.125000\t\t0.000000\t")));
        QVERIFY(copied.hasFormat(QString::fromLatin1(kChannelRecordsMimeType)));

        fixture.SelectRows(16, 16);
        QTest::keyClick(&fixture.grid(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(fixture.Row(16), channel1);
        QCOMPARE(fixture.Shown().Image()[RecordStart(16) + 14], 0x5A);
        QCOMPARE(fixture.grid().SelectedChannels(), std::vector<int> { 16 });

        QApplication::clipboard()->setText(lines.join(QStringLiteral("\r\n")));
        fixture.SelectRows(9, 12);
        fixture.Click("miEPaste");
        QStringList expected = channel1;
        expected.last() = QStringLiteral("Off"); // CHIRP has no BCL
        QCOMPARE(fixture.Row(9), expected);
        QCOMPARE(fixture.Row(10), kEmptyRow);
        QVERIFY(fixture.prompts.asked.isEmpty());
    }

    // A CHIRP CSV file's rows pasted as text: what the radio cannot hold and
    // rows with no channel left are listed by line; Cancel changes nothing,
    // OK pastes the rest from the selected row on.
    void pasteReportsWhatCannotBeRepresented()
    {
        EditFixture fixture;
        QApplication::clipboard()->setText(
            QString::fromUtf8(FileBytes(QStringLiteral(ZQ614_CSV_FIXTURE))));
        const QStringList before = GridTexts(*fixture.window);
        fixture.SelectRows(8, 8);
        fixture.prompts.answers << QMessageBox::Cancel << QMessageBox::Ok;
        fixture.Click("miEPaste");
        QCOMPARE(fixture.prompts.asked.size(), 1);
        const MessageRequest report = fixture.prompts.asked[0];
        QCOMPARE(report.defaultButton, QMessageBox::Cancel);
        for (const char* line : { "These rows of the pasted text cannot be represented",
                 "Line 10: Frequency 146.520000", "Line 11: Mode DV", "Line 13: DtcsCode '021'",
                 "Line 14: no channel is left for this row after channel 16",
                 "Line 12: Frequency 440.012300", "from channel 8 on" })
            QVERIFY2(report.text.contains(QString::fromUtf8(line)), line);
        QCOMPARE(GridTexts(*fixture.window), before);

        fixture.Click("miEPaste");
        QCOMPARE(fixture.Row(1).first(), QStringLiteral("439.12500")); // untouched
        QCOMPARE(fixture.Row(8).first(), QStringLiteral("446.00000"));
        QCOMPARE(fixture.Row(16).first(), QStringLiteral("440.01250"));
        fixture.Click("miEUndo");
        QCOMPARE(GridTexts(*fixture.window), before);

        QApplication::clipboard()->setText(QStringLiteral("hello"));
        fixture.prompts.answers << QMessageBox::Ok;
        fixture.Click("miEPaste");
        QVERIFY(fixture.prompts.asked.last().text.startsWith(
            QStringLiteral("The clipboard holds no channel rows")));
        QCOMPARE(GridTexts(*fixture.window), before);
    }

    // A clipboard larger than a CSV file may be is refused before it is
    // read, whichever form holds it: its text (also one whose UTF-8 alone is
    // too large) or the program's own rows.
    void pasteOverTheLimitIsRefused()
    {
        EditFixture fixture;
        const MemoryImage image = fixture.Shown().Image();
        const QStringList before = GridTexts(*fixture.window);
        const QByteArray csv = FileBytes(QStringLiteral(ZQ614_CSV_FIXTURE));
        const std::string ownRows = WriteChannelRecords(
            std::vector<RawChannel>(kMaxFileSize / 20, ReadRawChannel(fixture.Shown().Image(), 1)));
        QVERIFY(ownRows.size() > kMaxFileSize);
        const struct {
            const char* name;
            QString text;
            QByteArray records;
        } clipboards[] = {
            { "CSV text", QString::fromUtf8(csv.repeated(int(kMaxFileSize) / int(csv.size()) + 1)),
                {} },
            { "text of 3-byte characters",
                QString::fromUtf8(csv) + QString(int(kMaxFileSize) / 3, QChar(0x4E2D)), {} },
            { "own rows", {}, QByteArray::fromStdString(ownRows) },
        };
        for (const auto& clipboard : clipboards) {
            auto* mimeData = new QMimeData;
            mimeData->setText(clipboard.text);
            if (!clipboard.records.isEmpty())
                mimeData->setData(QString::fromLatin1(kChannelRecordsMimeType), clipboard.records);
            QApplication::clipboard()->setMimeData(mimeData);
            fixture.prompts.asked.clear();
            fixture.prompts.answers << QMessageBox::Ok;
            fixture.SelectRows(2, 2);
            fixture.Click("miEPaste");
            QVERIFY2(fixture.prompts.asked.size() == 1, clipboard.name);
            QCOMPARE(fixture.prompts.asked[0].icon, QMessageBox::Warning);
            QCOMPARE(fixture.prompts.asked[0].text,
                QStringLiteral("The clipboard holds more than 1 MiB, so it holds no channel rows; "
                               "nothing was pasted."));
            QCOMPARE(GridTexts(*fixture.window), before);
        }
        QVERIFY(fixture.Shown().Image() == image);
    }

    void cutClearsTheRowsItCopied()
    {
        EditFixture fixture;
        const QStringList channel1 = fixture.Row(1);
        fixture.SelectRows(1, 1);
        QTest::keyClick(&fixture.grid(), Qt::Key_X, Qt::ControlModifier);
        QCOMPARE(fixture.Row(1), kEmptyRow);
        QCOMPARE(fixture.list(Settings::List::kPriorityChannel).count(), 0);
        fixture.SelectRows(4, 4);
        fixture.Click("miEPaste");
        QCOMPARE(fixture.Row(4), channel1);
    }

    // Moving swaps whole channels; the Priority CH. goes with its channel.
    void movedChannelsKeepTheirPriority()
    {
        EditFixture fixture;
        MemoryImage image = fixture.Shown().Image();
        WriteChannel(image, 2, MakeChannel(450, 450));
        image[kPriorityChannelAddress] = 1;
        fixture.Put(image);
        const QStringList channel1 = fixture.Row(1);
        const QStringList channel2 = fixture.Row(2);
        QCOMPARE(fixture.list(Settings::List::kPriorityChannel).currentText(), QStringLiteral("1"));

        fixture.SelectRows(1, 1);
        fixture.ChooseFromChannelMenu({ "Move Down" });
        QCOMPARE(fixture.Row(1), channel2);
        QCOMPARE(fixture.Row(2), channel1);
        QCOMPARE(fixture.list(Settings::List::kPriorityChannel).currentText(), QStringLiteral("2"));
        QCOMPARE(fixture.grid().SelectedChannels(), std::vector<int> { 2 });

        fixture.ChooseFromChannelMenu({ "Move Up" });
        QCOMPARE(fixture.Row(1), channel1);
        QCOMPARE(fixture.list(Settings::List::kPriorityChannel).currentText(), QStringLiteral("1"));
    }

    // Bulk settings reach every selected programmed channel that offers the
    // value; the others are named.
    void bulkSettingsReachTheSelectedChannels()
    {
        EditFixture fixture;
        fixture.TypeFrequency(3, 1, QStringLiteral("450")); // decode tone None
        fixture.SelectRows(1, 3);
        fixture.prompts.dialogAnswer = [](QDialog& dialog) {
            dynamic_cast<QInputDialog&>(dialog).setTextValue(QStringLiteral("D065N"));
            return int(QDialog::Accepted);
        };
        fixture.ChooseFromChannelMenu({ "Set Enc..." });
        QCOMPARE(fixture.Row(1)[3], QStringLiteral("D065N"));
        QCOMPARE(fixture.Row(3)[3], QStringLiteral("D065N"));
        QCOMPARE(fixture.Row(2), kEmptyRow);

        fixture.prompts.answers << QMessageBox::Ok;
        fixture.ChooseFromChannelMenu({ "Set BCL", "QT/DQT" });
        QCOMPARE(fixture.Row(1).last(), QStringLiteral("QT/DQT"));
        QCOMPARE(fixture.Row(3).last(), QStringLiteral("Off"));
        QCOMPARE(fixture.prompts.asked.last().text,
            QStringLiteral("These channels do not offer QT/DQT and were left as they were: 3"));

        fixture.ChooseFromChannelMenu({ "Clear Channels" });
        QCOMPARE(fixture.Row(1), kEmptyRow);
        QCOMPARE(fixture.Row(3), kEmptyRow);
    }
};

QTEST_MAIN(EditCommandsTest)
#include "edit_commands_test.moc"
