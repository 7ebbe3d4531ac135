// The about box and the embedded message dialog.
#include "core/app_state.h"
#include "core/e2prom.h"
#include "core/message_lines.h"
#include "link/message_prompt.h"
#include "link/title_width.h"
#include "ui/embed_info_form.h"
#include "ui/frm_about.h"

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

E2prom BlankImage()
{
    E2prom image;
    FillDefaultContent(image);
    return image;
}

QByteArray Line(const E2prom& image, std::size_t address)
{
    return QByteArray(reinterpret_cast<const char*>(image.data() + address), kMessageLineSize);
}

// Types each character as a key press carrying that text.
void TypeText(QWidget* box, const QString& text)
{
    for (const QChar c : text) {
        QKeyEvent press(QEvent::KeyPress, Qt::Key_unknown, Qt::NoModifier, QString(c));
        QCoreApplication::sendEvent(box, &press);
    }
}

QByteArray Padded(const QByteArray& text)
{
    return text + QByteArray(kMessageLineSize - text.size(), '\xFF');
}

} // namespace

class DialogsTest : public QObject {
    Q_OBJECT

private slots:
    void aboutBoxInBothLanguages_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("firstLines");
        QTest::addColumn<QString>("released");
        QTest::addColumn<QString>("button");
        QTest::newRow("Chinese") << int(kChinese) << "关于 ZQ-614 写频软件"
                                 << "  ZQ-614 写频软件\n   版本1.00\n\n"
                                 << "   发布于 "
                                 << "确定(&O)";
        QTest::newRow("English") << int(kEnglish) << "About ZQ-614 Radio Programming SoftWare"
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
        gbytLanguage = static_cast<std::uint8_t>(language);
        frmAbout about(nullptr);
        QCOMPARE(about.windowTitle(), caption);
        const QString date = QLocale::system().toString(QDate(2010, 11, 26), QLocale::ShortFormat);
        QCOMPARE(about.LblAbout->text(), firstLines + released + date);
        QCOMPARE(about.CmdClose->text(), button);
        QVERIFY(about.width() >= TitleBarWidth(caption));
        about.show();
        QTest::mouseClick(about.CmdClose, Qt::LeftButton);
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
        QTimer::singleShot(0, this, [&] {
            QWidget* box = QApplication::activeModalWidget();
            QVERIFY(box);
            shownTitle = box->windowTitle();
            width = box->width();
            box->close();
        });
        AskUser(nullptr, { QMessageBox::Information, title, QStringLiteral("Done") });
        QCOMPARE(shownTitle, shown);
        QVERIFY(width >= TitleBarWidth(shown));
    }

    void messageLinesAreRead()
    {
        gbytLanguage = kEnglish;
        E2prom image = BlankImage();
        const QByteArray bytes("AB\xFF"
                               "CDEFGHIJKLMNO"
                               "\xE9t\xE9"
                               "\xFF"
                               "xyz",
            23);
        std::copy(bytes.cbegin(), bytes.cend(), image.begin() + kMessageLine2Addr);
        EmbedInfoForm dialog(image, nullptr);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Embedded Message"));
        QCOMPARE(dialog.CmdClose->text(), QStringLiteral("&Close"));
        QCOMPARE(dialog.txtMsg[0]->text(), QString());
        // Each 16-byte half up to its own first 0xFF.
        QCOMPARE(dialog.txtMsg[1]->text(), QStringLiteral("AB") + QStringLiteral("été"));
    }

    void typingAndClosingStoresTheLines()
    {
        E2prom image = BlankImage();
        const E2prom before = image;
        EmbedInfoForm dialog(image, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTRY_VERIFY(dialog.txtMsg[0]->hasFocus()); // the dialog opens in line 1
        TypeText(dialog.txtMsg[0], QStringLiteral("HELLO 中"));
        QCOMPARE(dialog.txtMsg[0]->text(), QStringLiteral("HELLO "));
        QTest::keyClick(dialog.txtMsg[0], Qt::Key_Return); // moves on and stores line 1
        QTRY_VERIFY(dialog.txtMsg[1]->hasFocus());
        QVERIFY(dialog.isVisible());
        QCOMPARE(Line(image, kMessageLine1Addr), Padded("HELLO "));

        TypeText(dialog.txtMsg[1], QStringLiteral("é").repeated(33));
        QCOMPARE(dialog.txtMsg[1]->text().size(), 32);
        QTest::mouseClick(dialog.CmdClose, Qt::LeftButton);
        QCOMPARE(Line(image, kMessageLine2Addr), QByteArray(32, '\xE9'));

        std::fill_n(image.begin() + kMessageLine1Addr, 2 * kMessageLineSize, kErased);
        QVERIFY(image == before); // nothing outside the two lines changed
    }

    // A line reaches the image when the focus moves to another control of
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
        E2prom image = BlankImage();
        EmbedInfoForm dialog(image, nullptr);
        dialog.show();
        QVERIFY(QTest::qWaitForWindowActive(&dialog));
        QTRY_VERIFY(dialog.txtMsg[0]->hasFocus());
        TypeText(dialog.txtMsg[0], QStringLiteral("KEPT"));
        QTest::keyClick(dialog.txtMsg[0], Qt::Key_Tab);
        QTRY_VERIFY(dialog.txtMsg[1]->hasFocus());
        TypeText(dialog.txtMsg[1], QStringLiteral("DROPPED"));
        if (escape)
            QTest::keyClick(dialog.txtMsg[1], Qt::Key_Escape);
        else
            QVERIFY(dialog.close());
        QVERIFY(!dialog.isVisible());
        QCOMPARE(Line(image, kMessageLine1Addr), Padded("KEPT"));
        QCOMPARE(Line(image, kMessageLine2Addr), QByteArray(32, '\xFF'));
    }

    // Like the port dialog, the message dialog has no window icon.
    void messageDialogHasNoIcon()
    {
        QPixmap icon(16, 16);
        icon.fill(Qt::red);
        QApplication::setWindowIcon(QIcon(icon));
        E2prom image = BlankImage();
        EmbedInfoForm dialog(image, nullptr);
        QVERIFY(dialog.windowIcon().isNull());
        QApplication::setWindowIcon(QIcon());
    }

    void pastedTextOutsideLatin1IsRefused()
    {
        E2prom image = BlankImage();
        EmbedInfoForm dialog(image, nullptr);
        dialog.txtMsg[0]->setText(QStringLiteral("ok"));
        dialog.txtMsg[0]->selectAll();
        dialog.txtMsg[0]->insert(QStringLiteral("频道 1"));
        QCOMPARE(dialog.txtMsg[0]->text(), QStringLiteral("ok"));
        QTest::mouseClick(dialog.CmdClose, Qt::LeftButton);
        QCOMPARE(Line(image, kMessageLine1Addr), Padded("ok"));
        QCOMPARE(Line(image, kMessageLine2Addr), QByteArray(32, '\xFF'));
    }
};

QTEST_MAIN(DialogsTest)
#include "dialogs_test.moc"
