// The channel sheet: its content in both languages, the PDF it renders to
// (read back with pdftotext), pages added when it does not fit, the code of
// the document's link in its corner (read back with zbarimg), and the
// window's Print, Print Preview and Export PDF commands.
#include "core/embedded_message.h"
#include "files/data_file.h"
#include "ui/channel_sheet.h"
#include "ui/document_link.h"
#include "ui/reg_keys.h"
#include "ui/ui_text.h"
#include "ui_fixture.h"

#include <QAction>
#include <QBuffer>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QLineEdit>
#include <QPair>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTest>

namespace {

constexpr CalendarDate kDate { 2026, 12, 15 };

// Channel 1 of the sample image, channel 3 receive only, a message line with
// a control character.
MemoryImage SheetImage()
{
    MemoryImage image = SampleImage();
    WriteChannel(image, 3, MakeChannel(462.55, std::nullopt));
    EmbeddedMessage message = ReadEmbeddedMessage(image);
    SetMessageLineText(message, 0,
        "NET\x01"
        "CONTROL");
    SetMessageLineText(message, 1, "");
    WriteEmbeddedMessage(image, message);
    return image;
}

// The sheet of an image opened as a document.
ChannelSheet Sheet(
    const MemoryImage& image, Language language, const std::string& caption = "Caption")
{
    Document document;
    document.Open(image, "sheet.dat");
    return BuildChannelSheet(document, language, caption, kDate);
}

// The features in their order: down the left half, then down the right.
QList<QPair<QString, QString>> Features(const ChannelSheet& sheet)
{
    QList<QPair<QString, QString>> features;
    for (const SheetFeatureRow& row : sheet.features)
        features.append(
            { QString::fromStdString(row.left.caption), QString::fromStdString(row.left.value) });
    for (const SheetFeatureRow& row : sheet.features)
        if (!row.right.caption.empty())
            features.append({ QString::fromStdString(row.right.caption),
                QString::fromStdString(row.right.value) });
    return features;
}

// The text pdftotext finds in a PDF, pages separated by form feeds.
QString PdfText(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), { QStringLiteral("-layout"), path, "-" });
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QStringLiteral("pdftotext failed: ") + process.readAllStandardError();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (file.open(QIODevice::WriteOnly))
        file.write(bytes);
    return path;
}

} // namespace

class PrintingTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;

    static void RequirePdfToText()
    {
        if (QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
            QSKIP("pdftotext (poppler-utils) is not installed");
    }

private slots:
    void sheetShowsWhatTheWindowShowsInBothLanguages()
    {
        const ChannelSheet english = Sheet(SheetImage(), Language::kEnglish);
        QCOMPARE(QString::fromStdString(english.caption), QStringLiteral("Caption"));
        QCOMPARE(QString::fromStdString(english.printed), QStringLiteral("Printed: 2026-12-15"));
        QCOMPARE(ToQt(english.headers),
            QStringList({ "CH.", "Rx Freq", "Tx Freq", "Dec.", "Enc.", "TX Power", "W/N",
                "Scan Add", "BCL" }));
        QCOMPARE(english.channels.size(), 2); // programmed channels only
        QCOMPARE(ToQt(english.channels[0]),
            QStringList(
                { "1", "439.12500", "439.12500", "67.0", "D023N", "High", "Wide", "No", "Off" }));
        QCOMPARE(ToQt(english.channels[1]).mid(0, 3), QStringList({ "3", "462.55000", "" }));
        const QList<QPair<QString, QString>> features = Features(english);
        QCOMPARE(features.size(), 12 + 2);
        QCOMPARE(features[static_cast<int>(Settings::List::kVoiceAnnounce)],
            (QPair<QString, QString>("Voice Announce", "English")));
        QCOMPARE(features[12].first, QStringLiteral("Dropout Delay Time [s]"));
        QCOMPARE(ToQt(english.message), QStringList({ "NET?CONTROL", "" }));

        const ChannelSheet chinese = Sheet(SheetImage(), Language::kChinese);
        QCOMPARE(QString::fromStdString(chinese.printed), QStringLiteral("打印日期：2026-12-15"));
        QCOMPARE(QString::fromStdString(chinese.channelsTitle), QStringLiteral("信道信息"));
        QCOMPARE(QString::fromStdString(chinese.headers[1]), QStringLiteral("接收频率"));
        QCOMPARE(QString::fromStdString(chinese.channels[0][5]), QStringLiteral("高"));
        QCOMPARE(Features(chinese)[static_cast<int>(Settings::List::kVoiceAnnounce)],
            (QPair<QString, QString>("语音通知", "英文")));

        QVERIFY(Sheet(DefaultImage(), Language::kChinese).channels.empty());
    }

    void pdfHoldsTheSheet()
    {
        RequirePdfToText();
        const QByteArray pdf = ChannelSheetPdf(
            Sheet(SheetImage(), Language::kEnglish, "ZQ-614[400 - 470 MHz][FileName: radio.dat]"));
        QVERIFY(pdf.startsWith("%PDF"));
        const QString text = PdfText(WriteFile(m_dir.filePath("sheet.pdf"), pdf));
        for (const char* expected : { "ZQ-614[400 - 470 MHz][FileName: radio.dat]",
                 "Printed: 2026-12-15", "Channel Information", "Rx Freq", "439.12500", "67.0",
                 "D023N", "462.55000", "Optional Features", "Voice Announce", "English",
                 "Tx Dwell Time [s]", "Embedded Message", "NET?CONTROL" })
            QVERIFY2(text.contains(QLatin1String(expected)), qPrintable(expected + ("\n" + text)));
        QCOMPARE(text.count(QLatin1Char('\f')), 1); // one page
    }

    void sheetTooLongForAPageContinuesOnTheNext()
    {
        RequirePdfToText();
        MemoryImage image = SheetImage();
        for (int channel = 1; channel <= kZq614.channelCount; ++channel)
            WriteChannel(image, channel, MakeChannel(440 + channel % 10, std::nullopt));
        QByteArray pdf;
        QBuffer buffer(&pdf);
        QVERIFY(buffer.open(QIODevice::WriteOnly));
        QPdfWriter writer(&buffer);
        writer.setPageSize(QPageSize(QPageSize::A7));
        QVERIFY(PaintChannelSheet(writer, Sheet(image, Language::kEnglish)));

        const QString text = PdfText(WriteFile(m_dir.filePath("long.pdf"), pdf));
        QVERIFY2(text.count(QLatin1Char('\f')) > 1, qPrintable(text));
        for (int channel = 0; channel < 10; ++channel)
            QVERIFY(text.contains(QStringLiteral("44%1.00000").arg(channel)));
        QVERIFY(text.contains(QLatin1String("NET?CONTROL")));
    }

    void printGoesThroughThePrintDialogWithPendingEdits()
    {
        RequirePdfToText();
        WindowFixture fixture;
        QCOMPARE(fixture.window->Bar().Tool("miFPrint")->shortcut(), QKeySequence("Ctrl+P"));
        fixture.Put(SheetImage());
        ChooseItem(SettingList(*fixture.window, Settings::List::kVoiceAnnounce), 1); // Chinese

        fixture.prompts.dialogAnswer = [](QDialog&) { return QDialog::Rejected; };
        fixture.Click("miFPrint");
        QCOMPARE(fixture.prompts.dialogsRun, QStringList({ "dlgPrint" }));

        const QString path = m_dir.filePath("printed.pdf");
        fixture.prompts.dialogAnswer = [&path](QDialog& dialog) {
            auto* printDialog = qobject_cast<QPrintDialog*>(&dialog);
            if (!printDialog)
                return QDialog::Rejected;
            QPrinter* printer = printDialog->printer();
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(path);
            return QDialog::Accepted;
        };
        fixture.Click("miFPrint");
        QVERIFY(fixture.prompts.asked.isEmpty());
        const QString text = PdfText(path);
        QVERIFY2(text.contains("ZQ-614[400 - 470 MHz][FileName: Untitled.dat]"), qPrintable(text));
        QVERIFY(text.contains("439.12500"));
        if (QFontDatabase::families(QFontDatabase::SimplifiedChinese).isEmpty())
            QSKIP("no font with Chinese characters to print the Chinese texts");
        QVERIFY2(text.contains(QStringLiteral("语音通知")), qPrintable(text));
        QVERIFY(text.contains(QStringLiteral("中文"))); // the pending choice
    }

    // The print dialog proposes a PDF named after the document, beside its
    // file or, for a document without one, in the documents folder.
    void printJobAndPdfAreNamedAfterTheDocument()
    {
        WindowFixture fixture;
        QString jobName;
        QString proposed;
        QString shown;
        fixture.prompts.dialogAnswer = [&](QDialog& dialog) {
            QPrinter* printer = qobject_cast<QPrintDialog*>(&dialog)->printer();
            jobName = printer->docName();
            proposed = printer->outputFileName();
            if (auto* fileName = dialog.findChild<QLineEdit*>(QStringLiteral("filename")))
                shown = fileName->text();
            return QDialog::Rejected;
        };
        fixture.Click("miFPrint");
        QCOMPARE(jobName, QStringLiteral("Untitled.dat"));
        QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (!QFileInfo(documents).isDir())
            documents = QDir::homePath();
        QCOMPARE(proposed, QDir(documents).filePath("Untitled.pdf"));
        QCOMPARE(shown, proposed);

        const QString file = m_dir.filePath("test1.dat");
        QVERIFY(WriteDataFile(QFile::encodeName(file).toStdString(), SheetImage()));
        fixture.prompts.openAnswers << file;
        fixture.prompts.answers << QMessageBox::No; // the changed document is not saved
        fixture.Click("miFOpen");
        fixture.Click("miFPrint");
        QCOMPARE(jobName, QStringLiteral("test1.dat"));
        QCOMPARE(proposed, m_dir.filePath("test1.pdf"));
        QCOMPARE(shown, proposed);
    }

    void previewShowsTheSheet()
    {
        WindowFixture fixture;
        fixture.Put(SheetImage());
        int pages = 0;
        QString title;
        fixture.prompts.dialogAnswer = [&](QDialog& dialog) {
            title = dialog.windowTitle();
            auto* preview = dialog.findChild<QPrintPreviewWidget*>();
            if (preview) {
                preview->updatePreview();
                pages = preview->pageCount();
            }
            return QDialog::Rejected;
        };
        fixture.Click("miFPrintPreview");
        QCOMPARE(fixture.prompts.dialogsRun, QStringList({ "dlgPrintPreview" }));
        QCOMPARE(title, QStringLiteral("打印预览"));
        QCOMPARE(pages, 1);
        QVERIFY(fixture.prompts.asked.isEmpty());
    }

    void exportPdfWritesTheSheetOrSaysWhyNot()
    {
        RequirePdfToText();
        WindowFixture fixture;
        fixture.Click("miLEnglish");
        fixture.Put(SheetImage());

        const QString path = m_dir.filePath("export.pdf");
        fixture.prompts.saveAnswers << path;
        fixture.Click("miFExportPdf");
        QVERIFY(fixture.prompts.saveProposals.last().endsWith("/Untitled.pdf"));
        QCOMPARE(fixture.prompts.filters.last(), QStringLiteral("PDF Files (*.pdf)"));
        QVERIFY(fixture.prompts.asked.isEmpty());
        const QString text = PdfText(path);
        QVERIFY2(text.contains("Rx Freq") && text.contains("462.55000"), qPrintable(text));
        QCOMPARE(fixture.window->statusBar()->currentMessage(),
            "Saved the channel sheet as " + QDir::toNativeSeparators(path));

        const QString nowhere = m_dir.filePath("missing/export.pdf");
        fixture.prompts.saveAnswers << nowhere;
        fixture.Click("miFExportPdf");
        QCOMPARE(fixture.prompts.asked.size(), 1);
        QVERIFY(fixture.prompts.asked[0].text.startsWith("cannot create " + nowhere + ": "));
    }

    // The exported sheet's code, rendered as a scanner would see the paper,
    // reads as the link File > Share... gives.
    void sheetCarriesTheCodeOfTheDocumentsLink()
    {
        RequirePdfToText();
        for (const char* tool : { "pdftoppm", "zbarimg" })
            if (QStandardPaths::findExecutable(QString::fromLatin1(tool)).isEmpty())
                QSKIP("pdftoppm (poppler-utils) or zbarimg (zbar-tools) is not installed");
        WindowFixture fixture;
        fixture.Click("miLEnglish");
        StoreLinkAddress(QStringLiteral("https://radio.example/zq614/"));
        fixture.Put(SheetImage());
        const QString path = m_dir.filePath("coded.pdf");
        fixture.prompts.saveAnswers << path;
        fixture.Click("miFExportPdf");
        QVERIFY(PdfText(path).contains("Scan to open this programming"));

        const QString page = m_dir.filePath("coded");
        QCOMPARE(QProcess::execute(QStringLiteral("pdftoppm"),
                     { "-r", "150", "-png", "-singlefile", "-f", "1", "-l", "1", path, page }),
            0);
        QProcess zbar;
        zbar.start(QStringLiteral("zbarimg"), { "--raw", "-q", page + ".png" });
        QVERIFY(zbar.waitForFinished(60000));
        QCOMPARE(QString::fromUtf8(zbar.readAllStandardOutput()).trimmed(),
            QString::fromStdString(DocumentLink(fixture.Shown())));
    }
};

QTEST_MAIN(PrintingTest)
#include "printing_test.moc"
