// The about box and the embedded message dialog.
#include "core/embedded_message.h"
#include "ui/about_dialog.h"
#include "ui/message_dialog.h"
#include "ui/message_prompt.h"
#include "ui/title_width.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDate>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPixmap>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

// The message of a new document.
EmbeddedMessage BlankMessage() { return ReadEmbeddedMessage(DefaultImage()); }

// A line as the dialog stored it, in Latin-1.
QByteArray Stored(const MessageDialog& dialog, int line)
{
    // Lines() holds each stored line as a std::string indexed by size_t; the bytes are returned
    // unchanged.
    return QByteArray::fromStdString(dialog.Lines()[static_cast<std::size_t>(line)]);
}

// Line boxes are found by object name with a zero-based index, txtMsg0 and txtMsg1.
QLineEdit* LineBox(const QDialog& dialog, int line)
{
    return dialog.findChild<QLineEdit*>(QStringLiteral("txtMsg%1").arg(line));
}

QPushButton* CloseButton(const QDialog& dialog)
{
    return dialog.findChild<QPushButton*>(QStringLiteral("CmdClose"));
}

// Types each character as a key press carrying that text.
void TypeText(QWidget* box, const QString& text)
{
    // sendEvent delivers each event at once with Qt::Key_unknown and the character as its text, so
    // characters with no key, such as é or 中, reach the box as typed text.
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(box, &press);
    }
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    // Each row holds one language's caption, the label's opening lines, the release prefix and the
    // close button's text with its & mnemonic.
    void aboutBoxInBothLanguages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("firstLines");
        QTest::addColumn<QString>("released");
        QTest::addColumn<QString>("button");
        QTest::newRow("Chinese") << int(Language::kChinese) << "关于 ZQ-614 写频软件"
                                 << "  ZQ-614 写频软件\n   版本1.00\n\n"
                                 << "   发布于 "
                                 << "确定(&O)";
        QTest::newRow("English") << int(Language::kEnglish)
                                 << "About ZQ-614 Radio Programming SoftWare"
                                 << "  ZQ-614 Radio Programming SoftWare\n   Version 1.00\n\n"
                                 << "   Released "
                                 << "&OK";
    }

    void aboutBoxInBothLanguages()
    {
        QFETCH(int, language);
        QFETCH(QString, caption);
        QFETCH(QString, firstLines);
        QFETCH(QString, released);
        QFETCH(QString, button);
        AboutDialog about(static_cast<Language>(language), nullptr);
        QCOMPARE(about.windowTitle(), caption);
        // The release date is formatted in the system locale's short format, so the expected text
        // follows the machine running the test.
        const QString date = QLocale::system().toString(QDate(2010, 11, 26), QLocale::ShortFormat);
        QCOMPARE(about.findChild<QLabel*>(QStringLiteral("LblAbout"))->text(),
            firstLines + released + date);
        QCOMPARE(CloseButton(about)->text(), button);
        // The box must be at least as wide as TitleBarWidth says the caption needs.
        QVERIFY(about.width() >= TitleBarWidth(caption));
        about.show();
        QTest::mouseClick(CloseButton(about), Qt::LeftButton);
        // Clicking the close button accepts the box.
        QCOMPARE(about.result(), int(QDialog::Accepted));
    }

    // A message box is wide enough for its title, and one without a title
    // of its own carries the program's.
    void messageBoxesShowTheirWholeTitle_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("shown");
        QTest::newRow("no title") << QString() << "ZQ-614";
        QTest::newRow("long title") << "A title much longer than the text of its message box"
                                    << "A title much longer than the text of its message box";
    }

    void messageBoxesShowTheirWholeTitle()
    {
        QFETCH(QString, title);
        QFETCH(QString, shown);
        QString shownTitle;
        int width = 0;
        // A zero-delay single shot runs once the modal box's own event loop is running; it records
        // the title and width, then closes the box so AskUser returns.
        QTimer::singleShot(0, this, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            shownTitle = box->windowTitle();
            width = box->width();
            box->close();
        });
        // The message box is given the test's title, which is empty in the "no title" row.
        AskUser(nullptr, { QMessageBox::Information, title, QStringLiteral("Done") });
        QCOMPARE(shownTitle, shown);
        QVERIFY(width >= TitleBarWidth(shown));
    }

    void messageLinesAreRead()
    {
        EmbeddedMessage message = BlankMessage();
        // The literal is split so that a \x escape cannot swallow the hex letters after it; the 23
        // bytes fill a 16-byte half as "AB", 0xFF and 13 letters, then start the next half with é,
        // t, é, 0xFF and "xyz".
        const QByteArray bytes("AB\xFF"
                               "CDEFGHIJKLMNO"
                               "\xE9t\xE9"
                               "\xFF"
                               "xyz",
            23);
        std::copy(bytes.cbegin(), bytes.cend(), message.bytes.begin() + 32);
        MessageDialog dialog(message, Language::kEnglish, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Embedded Message"));
        QCOMPARE(CloseButton(dialog)->text(), QStringLiteral("&Close"));
        QCOMPARE(LineBox(dialog, 0)->text(), QString());
        // Each 16-byte half up to its own first 0xFF.
        QCOMPARE(LineBox(dialog, 1)->text(), QStringLiteral("AB") + QStringLiteral("été"));
    }

    void typingAndClosingStoresTheLines()
    {
        // The dialog is shown, since focus, Return and the close button need a live window.
        MessageDialog dialog(BlankMessage(), Language::kEnglish, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTRY_VERIFY(LineBox(dialog, 0)->hasFocus()); // the dialog opens in line 1
        TypeText(LineBox(dialog, 0), QStringLiteral("HELLO 中"));
        // 中 is outside Latin-1 and is dropped, leaving "HELLO ".
        QCOMPARE(LineBox(dialog, 0)->text(), QStringLiteral("HELLO "));
        QTest::keyClick(LineBox(dialog, 0), Qt::Key_Return); // moves on and stores line 1
        QTRY_VERIFY(LineBox(dialog, 1)->hasFocus());
        // Return only moves the focus; the dialog stays open.
        QVERIFY(dialog.isVisible());
        QCOMPARE(Stored(dialog, 0), QByteArray("HELLO "));

        // 33 é are typed into a line that holds 32 bytes, so one is refused.
        TypeText(LineBox(dialog, 1), QStringLiteral("é").repeated(33));
        QCOMPARE(LineBox(dialog, 1)->text().size(), 32);
        QTest::mouseClick(CloseButton(dialog), Qt::LeftButton);
        // Close stores the line being edited: 32 bytes of 0xE9.
        QCOMPARE(Stored(dialog, 1), QByteArray(32, '\xE9'));
    }

    // A line reaches the message when the focus moves to another control of
    // the dialog; closing it without Close stores nothing more.
    void closingKeepsOnlyTheStoredLines_data()
    {
        QTest::addColumn<bool>("escape");
        QTest::newRow("close box") << false;
        QTest::newRow("Escape") << true;
    }

    void closingKeepsOnlyTheStoredLines()
    {
        QFETCH(bool, escape);
        MessageDialog dialog(BlankMessage(), Language::kEnglish, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTRY_VERIFY(LineBox(dialog, 0)->hasFocus());
        TypeText(LineBox(dialog, 0), QStringLiteral("KEPT"));
        QTest::keyClick(LineBox(dialog, 0), Qt::Key_Tab);
        QTRY_VERIFY(LineBox(dialog, 1)->hasFocus());
        TypeText(LineBox(dialog, 1), QStringLiteral("DROPPED"));
        if (escape)
            QTest::keyClick(LineBox(dialog, 1), Qt::Key_Escape);
        else
            QVERIFY(dialog.close());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(Stored(dialog, 0), QByteArray("KEPT"));
        QCOMPARE(Stored(dialog, 1), QByteArray());
    }

    // Opened and closed without an edit, the dialog leaves every byte of the
    // message as the file has it, although the line boxes cannot show CR, LF
    // or the bytes behind an early end mark, and the document stays
    // unchanged; an edited line is stored packed and the other keeps its bytes.
    void unEditedLinesKeepTheirBytes()
    {
        WindowFixture fixture;
        MemoryImage image = fixture.Shown().Image();
        // The first line is 0xFF bytes with a NUL, CR, LF, an early 0xFF end mark and bytes behind
        // it in its first half; the explicit length 10 keeps the NUL.
        QByteArray first(32, '\xFF');
        first.replace(0, 10, QByteArray("A\0B\r\n\xFFjunk", 10));
        // The first line's second half holds an LF, which a line box cannot show.
        first.replace(16, 4, "CD\nE");
        QByteArray second(32, '\xFF');
        // The second line's first half stays all 0xFF, with text only in its second half.
        second.replace(16, 16, "second half only");
        const QByteArray message = first + second;
        std::copy(message.cbegin(), message.cend(), image.begin() + kMessageAddress);
        fixture.Put(image);
        // Forgetting the history makes the Put no undoable step, so CanUndo later shows whether
        // closing the dialog recorded an edit.
        fixture.window->Edited().ForgetHistory();
        // Reads the message's 64 bytes, two lines of 32, from the shown image.
        const auto storedMessage = [&] {
            const MemoryImage& shown = fixture.Shown().Image();
            return QByteArray(reinterpret_cast<const char*>(shown.data()) + kMessageAddress, 64);
        };

        QString edit; // typed into line 2 unless empty
        // Instead of running the dialog modally, the fixture calls this, which shows and drives
        // the dialog and returns its result, or Rejected if it never becomes active.
        fixture.prompts.dialogAnswer = [&](QDialog& dialog) {
            dialog.show();
            if (!QTest::qWaitForWindowActive(&dialog))
                return int(QDialog::Rejected);
            QTest::keyClick(LineBox(dialog, 0), Qt::Key_Tab); // stores line 1 as it is
            if (!edit.isEmpty()) {
                LineBox(dialog, 1)->selectAll();
                TypeText(LineBox(dialog, 1), edit);
            }
            QTest::mouseClick(CloseButton(dialog), Qt::LeftButton);
            return dialog.result();
        };
        fixture.Click("mipMessage");
        // dialogsRun records the object name of each dialog run through the fixture.
        QCOMPARE(fixture.prompts.dialogsRun, QStringList { "EmbedInfoForm" });
        QCOMPARE(storedMessage(), message);
        QVERIFY(!fixture.Shown().CanUndo());

        edit = QStringLiteral("NEW");
        fixture.Click("mipMessage");
        // Only the edited line is stored packed: "NEW" and 29 bytes of 0xFF make its 32 bytes,
        // while the first line keeps its bytes although Tab stored it.
        QCOMPARE(storedMessage(), first + QByteArray("NEW") + QByteArray(29, '\xFF'));
        QVERIFY(fixture.Shown().CanUndo());
    }

    // Like the port dialog, the message dialog has no window icon.
    void messageDialogHasNoIcon()
    {
        // A red application icon would be inherited by a dialog that sets none of its own, so a
        // null icon shows the dialog removes it.
        QPixmap icon(16, 16);
        icon.fill(Qt::red);
        QApplication::setWindowIcon(QIcon(icon));
        MessageDialog dialog(BlankMessage(), Language::kEnglish, nullptr);
        QVERIFY(dialog.windowIcon().isNull());
        // The application icon is cleared again so later tests do not see it.
        QApplication::setWindowIcon(QIcon());
    }

    void pastedTextOutsideLatin1IsRefused()
    {
        MessageDialog dialog(BlankMessage(), Language::kEnglish, nullptr);
        LineBox(dialog, 0)->setText(QStringLiteral("ok"));
        LineBox(dialog, 0)->selectAll();
        // insert replaces the selection, but text with characters outside Latin-1 is refused
        // whole, so "ok" remains.
        LineBox(dialog, 0)->insert(QStringLiteral("频道 1"));
        QCOMPARE(LineBox(dialog, 0)->text(), QStringLiteral("ok"));
        QTest::mouseClick(CloseButton(dialog), Qt::LeftButton);
        QCOMPARE(Stored(dialog, 0), QByteArray("ok"));
        QCOMPARE(Stored(dialog, 1), QByteArray());
    }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
