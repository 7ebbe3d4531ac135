// File > Share..., File > Open Link... and Setup > Link Address...: the
// dialog shows and copies the link MakeShareLink makes of what Save writes,
// its QR code saved as PNG reads back as the link; a link opens its
// programming as "Shared programming", which Save asks a name for; a damaged
// or foreign link is refused in ErrorText's words and changes nothing.
#include "files/data_file.h"
#include "files/share_link.h"
#include "qr/qr_code.h"
#include "ui/document_link.h"
#include "ui/reg_keys.h"
#include "ui/ui_text.h"
#include "ui_fixture.h"

#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTest>

namespace {

const QString kAddress = QStringLiteral("https://radio.example/zq614/");

template <typename T> T* Child(const QDialog& dialog, const char* name)
{
    return dialog.findChild<T*>(QString::fromLatin1(name));
}

// Answers the next dialog by entering `text` and pressing OK.
std::function<int(QDialog&)> Enter(const QString& text)
{
    return [text](QDialog& dialog) {
        Child<QPlainTextEdit>(dialog, "EntryText")->setPlainText(text);
        return int(QDialog::Accepted);
    };
}

QString LinkOf(const MemoryImage& image, const QString& base)
{
    return QString::fromStdString(MakeShareLink(EncodeDataFile(image), base.toStdString()));
}

QString ShowOutput(const QString& file)
{
    QProcess process;
    process.start(QStringLiteral(ZQ614_CLI), { QStringLiteral("show"), file });
    process.waitForFinished();
    return QString::fromUtf8(process.readAllStandardOutput());
}

} // namespace

class ShareCommandsTest : public QObject {
    Q_OBJECT

private slots:
    void init() { QApplication::clipboard()->clear(); }

    // The dialog's link, the clipboard and the saved code, with an address
    // and in the bare form with the note on how to set one.
    void shareShowsCopiesAndSavesTheLink()
    {
        const bool haveZbar = !QStandardPaths::findExecutable(QStringLiteral("zbarimg")).isEmpty();
        for (const QString& address : { kAddress, QString() }) {
            WindowFixture fixture;
            fixture.window->RunTool(QStringLiteral("miLEnglish"));
            StoreLinkAddress(address);
            fixture.Put(SampleImage());
            const QString expected = LinkOf(fixture.Shown().Image(), address);
            const QString png = fixture.dataHome.filePath(QStringLiteral("code.png"));
            fixture.prompts.saveAnswers << png;
            QString shown;
            bool note = false;
            bool pictured = false;
            fixture.prompts.dialogAnswer = [&](QDialog& dialog) {
                shown = Child<QPlainTextEdit>(dialog, "ShareLink")->toPlainText();
                note = Child<QLabel>(dialog, "ShareNote") != nullptr;
                pictured = !Child<QLabel>(dialog, "ShareQr")->pixmap().isNull();
                Child<QPushButton>(dialog, "CopyLink")->click();
                Child<QPushButton>(dialog, "SaveQrPng")->click();
                return int(QDialog::Rejected);
            };
            fixture.Click("miFShare");

            QCOMPARE(fixture.prompts.dialogsRun, QStringList { "dlgShare" });
            QCOMPARE(shown, expected);
            QVERIFY(expected.startsWith(address.isEmpty() ? "zq614:1." : kAddress + "#zq614=1."));
            QCOMPARE(note, address.isEmpty());
            QVERIFY(pictured);
            QCOMPARE(QApplication::clipboard()->text(), expected);
            QVERIFY(fixture.prompts.saveProposals.value(0).endsWith("Untitled.png"));
            if (!haveZbar)
                continue;
            QProcess zbar;
            zbar.start(QStringLiteral("zbarimg"), { "--raw", "-q", png });
            QVERIFY(zbar.waitForFinished());
            QCOMPARE(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(), expected);
        }
        if (!haveZbar)
            QSKIP("zbarimg (zbar-tools) is not installed: the saved code was not read back");
    }

    // A programming whose data file hardly compresses makes a link longer
    // than a QR code holds: the dialog says so and offers no PNG.
    void shareSaysWhenTheLinkIsTooLongForACode()
    {
        WindowFixture fixture;
        fixture.window->RunTool(QStringLiteral("miLEnglish"));
        MemoryImage noisy = fixture.Shown().Image();
        std::uint32_t state = 2463534242u;
        for (std::uint8_t& byte : noisy) {
            state ^= state << 13;
            state ^= state >> 17;
            state ^= state << 5;
            byte = static_cast<std::uint8_t>(state);
        }
        fixture.Put(noisy);
        QVERIFY(!EncodeQr(DocumentLink(fixture.Shown())));
        QString said;
        bool saveOffered = true;
        fixture.prompts.dialogAnswer = [&](QDialog& dialog) {
            said = Child<QLabel>(dialog, "ShareQr")->text();
            saveOffered = Child<QPushButton>(dialog, "SaveQrPng")->isEnabled();
            return int(QDialog::Rejected);
        };
        fixture.Click("miFShare");
        QCOMPARE(said, QtText(kTextQrTooLong, Language::kEnglish));
        QVERIFY(!saveOffered);
    }

    // zq614 link's link opens as a new document that shows what zq614 show
    // shows of the file; Save asks for a name. Asked first, Cancel stops.
    void openLinkOpensTheProgrammingAsShared()
    {
        WindowFixture fixture;
        fixture.window->RunTool(QStringLiteral("miLEnglish"));
        const QString original = fixture.dataHome.filePath(QStringLiteral("original.dat"));
        QVERIFY(WriteDataFile(original.toStdString(), SampleImage()));
        QProcess cli;
        cli.start(QStringLiteral(ZQ614_CLI), { "link", original, "--base", kAddress });
        QVERIFY(cli.waitForFinished());
        QCOMPARE(cli.exitCode(), 0);
        const QString link = QString::fromUtf8(cli.readAllStandardOutput()).trimmed();

        fixture.prompts.answers << QMessageBox::Cancel;
        fixture.Click("miFOpenLink");
        QVERIFY(fixture.prompts.dialogsRun.isEmpty());

        fixture.prompts.answers << QMessageBox::No;
        fixture.prompts.dialogAnswer = Enter(QStringLiteral("  ") + link + QStringLiteral("\n"));
        fixture.Click("miFOpenLink");
        QCOMPARE(fixture.prompts.dialogsRun, QStringList { "dlgOpenLink" });
        QCOMPARE(fixture.prompts.asked.size(), 2);
        QCOMPARE(fixture.prompts.asked.last().text, QtText(kTextSaveChanges, Language::kEnglish));
        QCOMPARE(fixture.Shown().FileName(), std::string("Shared programming"));
        QVERIFY(fixture.Shown().NeedsSaveAs());
        QVERIFY(!fixture.Shown().HasUnsavedEdits());

        const QString saved = fixture.dataHome.filePath(QStringLiteral("saved.dat"));
        fixture.prompts.saveAnswers << saved;
        fixture.Click("miFSave");
        QCOMPARE(fixture.prompts.saveProposals.size(), 1);
        QVERIFY(fixture.prompts.saveProposals.first().endsWith("Shared programming"));
        QVERIFY(!ShowOutput(original).isEmpty());
        QCOMPARE(ShowOutput(saved), ShowOutput(original));

        fixture.Click("miEUndo");
        QCOMPARE(fixture.Shown().FileName(), std::string(Document::kUntitled));
    }

    // Each refusal names what is wrong in ErrorText's words; the document,
    // its name and its history stay.
    void damagedOrForeignLinksAreRefused()
    {
        WindowFixture fixture;
        fixture.window->RunTool(QStringLiteral("miLEnglish"));
        fixture.Put(SampleImage());
        const QString good = LinkOf(fixture.Shown().Image(), kAddress);
        const qsizetype data = good.indexOf(QLatin1String("=1.")) + 3;
        // A character in the middle of the programming's bytes: the link's
        // checksum tells it.
        QString changed = good;
        const qsizetype middle = (data + good.lastIndexOf(QLatin1Char('.'))) / 2;
        changed[middle] = changed[middle] == QLatin1Char('A') ? 'B' : 'A';
        const std::string text = "a text file, not a programming";
        const QString notData
            = QString::fromStdString(MakeShareLink(Bytes(text.begin(), text.end()), {}));
        const struct {
            const char* name;
            QString link;
            std::optional<ErrorCode> code; // none: damaged or no data file, as it decodes
        } cases[] = {
            { "a changed character", changed, ErrorCode::kLinkInvalid },
            { "truncated", good.left(good.size() - 7), ErrorCode::kLinkInvalid },
            { "another version", QString(good).replace("=1.", "=2."), ErrorCode::kLinkInvalid },
            { "not base64url", good.left(data + 10) + "+/*" + good.mid(data + 13),
                ErrorCode::kLinkInvalid },
            { "a 1 MB text", "zq614:1." + QString(1 << 20, QLatin1Char('A')),
                ErrorCode::kLinkInvalid },
            { "no link at all", QStringLiteral("https://radio.example/"), ErrorCode::kLinkInvalid },
            { "not a data file", notData, ErrorCode::kNotDataFile },
        };
        const MemoryImage before = fixture.Shown().Image();
        for (const auto& tampered : cases) {
            const Result<Bytes> checked = DataFileOfLink(tampered.link.toStdString());
            QVERIFY2(!checked, tampered.name);
            QVERIFY2(!tampered.code || checked.Failure().code == *tampered.code, tampered.name);
            fixture.prompts.asked.clear();
            fixture.prompts.answers << QMessageBox::No;
            fixture.prompts.dialogAnswer = Enter(tampered.link);
            fixture.Click("miFOpenLink");
            QCOMPARE(fixture.prompts.asked.size(), 2);
            QCOMPARE(fixture.prompts.asked.last().text,
                QString::fromStdString(ErrorText(checked.Failure(), Language::kEnglish)));
            QVERIFY2(fixture.Shown().Image() == before, tampered.name);
            QCOMPARE(fixture.Shown().FileName(), std::string(Document::kUntitled));
        }
        fixture.Click("miEUndo");
        QVERIFY(fixture.Shown().Image() != before);
    }

    // The address set is the base of the next link; one that is no http(s)
    // address is refused and the one before stays; empty means the bare form.
    void linkAddressSetsTheLinksBase()
    {
        WindowFixture fixture;
        fixture.window->RunTool(QStringLiteral("miLEnglish"));
        StoreLinkAddress(QString());
        const struct {
            QString entered;
            QString base; // the link's beginning afterwards
            bool refused;
        } cases[] = {
            { "https://pages.example/zq614", "https://pages.example/zq614#zq614=1.", false },
            { "ftp://pages.example/zq614", "https://pages.example/zq614#zq614=1.", true },
            { "pages.example", "https://pages.example/zq614#zq614=1.", true },
            { "http://192.0.2.7:8080/", "http://192.0.2.7:8080/#zq614=1.", false },
            { "", "zq614:1.", false },
        };
        for (const auto& entry : cases) {
            fixture.prompts.asked.clear();
            fixture.prompts.dialogAnswer = Enter(entry.entered);
            fixture.Click("miSLinkAddress");
            QCOMPARE(fixture.prompts.asked.size(), entry.refused ? 1 : 0);
            const QString link = QString::fromStdString(DocumentLink(fixture.Shown()));
            QVERIFY2(link.startsWith(entry.base), qPrintable(entry.entered + ": " + link));
        }
    }
};

QTEST_MAIN(ShareCommandsTest)
#include "share_commands_test.moc"
