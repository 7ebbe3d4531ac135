// New documents, Open, Save and Save As on real files, the question before
// a document is replaced or the window closes, and the language stored at exit.
#include "core/memory_map.h"
#include "files/data_file.h"
#include "ui_fixture.h"

#include <QAction>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

namespace {

const QString kSaveChanges = QStringLiteral("文件已被修改，是否保存？");

QByteArray StoredFile(const MemoryImage& image)
{
    const Bytes stored = EncodeDataFile(image);
    return QByteArray(
        reinterpret_cast<const char*>(stored.data()), static_cast<qsizetype>(stored.size()));
}

// A stored stream that applies no pass: the plain layout and a pass count 0.
QByteArray PlainFile(QByteArray layout) { return layout.append('\0'); }

QByteArray PlainLayout(const MemoryImage& image)
{
    const Bytes layout = BuildPlainLayout(image);
    return QByteArray(
        reinterpret_cast<const char*>(layout.data()), static_cast<qsizetype>(layout.size()));
}

QString Caption(const QString& name)
{
    return QStringLiteral("ZQ-614[400 - 470 MHz][FileName: %1]").arg(name);
}

} // namespace

class FileCommandsTest : public QObject {
    Q_OBJECT

    QTemporaryDir m_dir;
    QString Path(const QString& name) const
    {
        return QDir::toNativeSeparators(m_dir.filePath(name));
    }

private slots:
    void initTestCase()
    {
        qputenv("ZQ614_PORTS", "");
        QVERIFY(m_dir.isValid());
    }

    void saveUntitledAsksForNameThenWritesDirectly()
    {
        WindowFixture fixture;
        FakePrompts& prompts = fixture.prompts;
        ChooseItem(SettingList(*fixture.window, Settings::List::kBeep), 0);

        fixture.Click("miFSave"); // the Save As dialog, cancelled
        QCOMPARE(prompts.saveProposals.size(), 1);
        QVERIFY(prompts.saveProposals[0].endsWith("Untitled.dat"));
        QCOMPARE(prompts.filters[0], QStringLiteral("KZV Data Files (*.dat)"));
        QCOMPARE(fixture.window->windowTitle(), Caption("Untitled.dat"));

        const QString path = Path("radio.dat");
        WriteBytes(path, QByteArray(9000, 'x')); // replaced to its exact new length
        prompts.saveAnswers = { path };
        fixture.Click("miFSave");
        QCOMPARE(fixture.window->windowTitle(), Caption(path));
        QCOMPARE(FileBytes(path), StoredFile(fixture.Shown().Image()));
        QCOMPARE(fixture.Shown().Image()[kBeepAddress], 0);
        QVERIFY(!fixture.Shown().DiffersFromSaved());

        ChooseItem(SettingList(*fixture.window, Settings::List::kBeep), 1);
        fixture.Click("miFSave"); // now the document has its file
        QCOMPARE(prompts.saveProposals.size(), 2);
        QCOMPARE(ReadDataFile(path.toStdString()).Value()[kBeepAddress], 1);
        QVERIFY(prompts.asked.isEmpty());
    }

    void saveAsNamesTheNewFile()
    {
        WindowFixture fixture;
        const QString first = Path("first.dat");
        const QString second = Path("second.dat");
        fixture.prompts.saveAnswers = { first, QString(), second };
        fixture.Click("miFSaveAs");
        fixture.Click("miFSaveAs"); // cancelled: name and caption stay
        QCOMPARE(fixture.window->windowTitle(), Caption(first));
        QCOMPARE(fixture.prompts.saveProposals[1], first);
        fixture.Click("miFSaveAs");
        QCOMPARE(fixture.window->windowTitle(), Caption(second));
        QCOMPARE(FileBytes(second), FileBytes(first));
    }

    void failedWriteChangesNothing()
    {
        WindowFixture fixture;
        const QString folder = Path("a-folder.dat");
        QVERIFY(QDir().mkpath(folder));
        ChooseItem(SettingList(*fixture.window, Settings::List::kSqLevel), 5);
        fixture.prompts.saveAnswers = { folder, Path("missing/radio.dat") };
        fixture.Click("miFSaveAs");
        fixture.Click("miFSaveAs");

        QCOMPARE(fixture.prompts.asked.size(), 2);
        for (const MessageRequest& message : fixture.prompts.asked) {
            QCOMPARE(message.icon, QMessageBox::Warning);
            QCOMPARE(message.title, QStringLiteral("ZQ-614"));
            QVERIFY2(!message.text.isEmpty(), qPrintable(message.text));
        }
        QVERIFY(QFileInfo(folder).isDir());
        QCOMPARE(fixture.window->windowTitle(), Caption("Untitled.dat"));
        QVERIFY(fixture.Shown().DiffersFromSaved()); // still unsaved, so Open and exit will ask
    }

    void openAcceptsGoodFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QTest::newRow("compressed") << StoredFile(SampleImage());
        QTest::newRow("pass count 0") << PlainFile(PlainLayout(SampleImage()));
        QByteArray header = PlainLayout(SampleImage());
        header[9] = '\x42'; // the ten 0xFF bytes are not checked
        QTest::newRow("other header fill") << PlainFile(header);
    }

    void openAcceptsGoodFiles()
    {
        QFETCH(QByteArray, content);
        WindowFixture fixture;
        const QString path = Path("good.dat");
        WriteBytes(path, content);
        fixture.prompts.answers = { QMessageBox::No }; // the start-up question, see below
        fixture.prompts.openAnswers = { path };

        fixture.Click("miFOpen");

        QVERIFY(fixture.Shown().Image() == SampleImage());
        QVERIFY(!fixture.Shown().DiffersFromSaved());
        QCOMPARE(CellText(*fixture.window, 1, 1), QStringLiteral("439.12500"));
        QCOMPARE(SettingList(*fixture.window, Settings::List::kVoiceAnnounce).currentText(),
            QStringLiteral("英文"));
        QCOMPARE(fixture.window->windowTitle(), Caption(path));
        QCOMPARE(fixture.prompts.filters[0], QStringLiteral("KZV Data Files (*.dat)"));

        fixture.Click("miFSave"); // an unchanged opened image saves to the same image
        QVERIFY(ReadDataFile(path.toStdString()).Value() == SampleImage());
    }

    void openRefusesOtherFiles_data()
    {
        QTest::addColumn<QByteArray>("content");
        QByteArray layout = PlainLayout(SampleImage());
        QTest::newRow("empty") << QByteArray();
        QTest::newRow("4111 bytes") << PlainFile(layout.left(4111));
        QTest::newRow("4113 bytes") << PlainFile(layout + '\xFF');
        QTest::newRow("tag case") << PlainFile(QByteArray("SLQFEo") + layout.mid(6));
        QTest::newRow("not decodable") << QByteArray(1, '\x07'); // seven passes of nothing
    }

    void openRefusesOtherFiles()
    {
        QFETCH(QByteArray, content);
        WindowFixture fixture;
        const QString path = Path("bad.dat");
        WriteBytes(path, content);
        const QString kept = Path("kept.dat");
        fixture.prompts.saveAnswers = { kept };
        fixture.Click("miFSaveAs");
        ChooseItem(SettingList(*fixture.window, Settings::List::kSqLevel), 5);
        fixture.prompts.answers = { QMessageBox::No };
        fixture.prompts.openAnswers = { path };
        const MemoryImage before = fixture.Shown().Image();
        const QStringList grid = GridTexts(*fixture.window);

        fixture.Click("miFOpen");

        QCOMPARE(fixture.prompts.asked.size(), 2);
        const MessageRequest& message = fixture.prompts.asked[1];
        QCOMPARE(message.text, QStringLiteral("文件类型不正确。"));
        QCOMPARE(message.title, QStringLiteral("Error"));
        QCOMPARE(message.icon, QMessageBox::Critical);
        QVERIFY(fixture.Shown().Image() == before);
        QCOMPARE(GridTexts(*fixture.window), grid);
        QCOMPARE(fixture.window->windowTitle(), Caption(QDir::toNativeSeparators(kept)));
    }

    // zq614-gui FILE.dat: the file is the first document, with nothing to
    // undo to; a file that is no data file gets Open's message and the new
    // document stays.
    void fileNamedAtStartIsOpened()
    {
        WindowFixture fixture;
        const QString path = Path("start.dat");
        QVERIFY(WriteDataFile(path.toStdString(), SampleImage()));
        fixture.window->OpenAtStart(path);
        QCOMPARE(fixture.window->windowTitle(), Caption(QDir::toNativeSeparators(path)));
        QVERIFY(fixture.Shown().Image() == SampleImage());
        QVERIFY(fixture.prompts.asked.isEmpty());
        QVERIFY(!fixture.window->Bar().Tool("miEUndo")->isEnabled());
        fixture.window->show();
        fixture.Click("miFExit"); // unchanged: no question
        QVERIFY(!fixture.window->isVisible());

        WindowFixture rejected;
        const QString text = Path("notes.txt");
        WriteBytes(text, "not a data file");
        rejected.prompts.answers = { QMessageBox::Ok };
        rejected.window->OpenAtStart(text);
        QCOMPARE(rejected.prompts.asked.size(), 1);
        QCOMPARE(rejected.prompts.asked[0].text, QStringLiteral("文件类型不正确。"));
        QCOMPARE(rejected.window->windowTitle(), Caption("Untitled.dat"));
    }

    void openUnreadableFileSaysWhy()
    {
        WindowFixture fixture;
        fixture.prompts.answers = { QMessageBox::No };
        fixture.prompts.openAnswers = { Path("no-such-file.dat") };
        fixture.Click("miFOpen");
        QCOMPARE(fixture.prompts.asked.size(), 2);
        QVERIFY2(fixture.prompts.asked[1].text.contains("no-such-file.dat"),
            qPrintable(fixture.prompts.asked[1].text));
        QCOMPARE(fixture.window->windowTitle(), Caption("Untitled.dat"));
    }

    // Storing the untouched default image turns its VOX Gain Level 5 (which
    // the list cannot show) into 0, so even a fresh document counts as changed.
    void questionBeforeOpen()
    {
        WindowFixture fixture;
        FakePrompts& prompts = fixture.prompts;
        prompts.answers = { QMessageBox::Cancel };
        fixture.Click("miFOpen");
        QCOMPARE(prompts.asked.size(), 1);
        const MessageRequest& question = prompts.asked[0];
        QCOMPARE(question.text, kSaveChanges);
        QCOMPARE(question.title, QStringLiteral("ZQ-614"));
        QCOMPARE(question.icon, QMessageBox::Warning);
        QCOMPARE(question.buttons, QMessageBox::Yes | QMessageBox::No | QMessageBox::Cancel);
        QCOMPARE(question.defaultButton, QMessageBox::Yes);
        QCOMPARE(prompts.openDialogs, 0);
        QCOMPARE(fixture.Shown().Image()[kVoxGainAddress], 0);

        // Yes saves as Save would: a new document asks for its name first,
        // and cancelling that cancels the Open.
        prompts.answers = { QMessageBox::Yes };
        fixture.Click("miFOpen");
        QCOMPARE(prompts.saveProposals.size(), 1);
        QCOMPARE(prompts.openDialogs, 0);

        const QString saved = Path("before-open.dat");
        prompts.answers = { QMessageBox::Yes };
        prompts.saveAnswers = { saved };
        fixture.Click("miFOpen");
        QVERIFY(QFile::exists(saved));
        QCOMPARE(prompts.openDialogs, 1);

        fixture.Click("miFOpen"); // saved and unchanged: no question
        QCOMPARE(prompts.asked.size(), 3);
        QCOMPARE(prompts.openDialogs, 2);
    }

    void languageSwitchKeepsChangesUnsaved()
    {
        WindowFixture fixture;
        const QString path = Path("switch.dat");
        fixture.prompts.saveAnswers = { path };
        fixture.Click("miFSaveAs");
        ChooseItem(SettingList(*fixture.window, Settings::List::kTot), 9);
        fixture.Click("miLEnglish");
        fixture.prompts.answers = { QMessageBox::Cancel };
        fixture.Click("miFOpen");
        QCOMPARE(fixture.prompts.asked.size(), 1);
        QCOMPARE(
            fixture.prompts.asked[0].text, QStringLiteral("File has been modified, save it now?"));
    }

    void readDocumentAsksWhereToSave()
    {
        WindowFixture fixture;
        fixture.link.radioImage = SampleImage();
        fixture.Click("miTRead");
        const QString path = Path("from-radio.dat");
        fixture.prompts.saveAnswers = { path };
        fixture.Click("miFSave");
        QCOMPARE(fixture.prompts.saveProposals.size(), 1);
        QVERIFY(fixture.prompts.saveProposals[0].endsWith("ZQ-614.dat"));
        QVERIFY(ReadDataFile(path.toStdString()).Value() == SampleImage());
        fixture.Click("miFSave");
        QCOMPARE(fixture.prompts.saveProposals.size(), 1);
    }

    void exitQuestion()
    {
        WindowFixture fixture;
        fixture.window->show();
        ChooseItem(SettingList(*fixture.window, Settings::List::kTot), 9);
        fixture.prompts.answers = { QMessageBox::Cancel, QMessageBox::Yes, QMessageBox::No };
        fixture.Click("miFExit"); // Cancel keeps the window
        QVERIFY(fixture.window->isVisible());
        fixture.Click("miFExit"); // Yes, then the Save As dialog is cancelled
        QVERIFY(fixture.window->isVisible());
        QCOMPARE(fixture.prompts.saveProposals.size(), 1);
        fixture.Click("miLEnglish");
        fixture.Click("miFExit"); // No
        QVERIFY(!fixture.window->isVisible());
        QCOMPARE(fixture.prompts.asked.size(), 3);

        QSettings stored(QSettings::NativeFormat, QSettings::UserScope, "zq614", "zq614");
        QCOMPARE(stored.value("SoftWare/s/ZQ-614/language").toString(), QStringLiteral("0"));
    }

    // Only what the user changed since the document was created, opened,
    // read or saved is worth the question: storing the untouched default
    // image's VOX Gain Level of 5 as 0 is not.
    void exitWithoutChangesAsksNothing_data()
    {
        QTest::addColumn<QString>("before");
        QTest::newRow("start") << "";
        QTest::newRow("New") << "miFNew";
        QTest::newRow("read") << "miTRead";
        QTest::newRow("Open") << "miFOpen";
        QTest::newRow("Save As after a change") << "miFSaveAs";
        QTest::newRow("a change undone") << "miEUndo";
    }

    void exitWithoutChangesAsksNothing()
    {
        QFETCH(QString, before);
        WindowFixture fixture;
        fixture.window->show();
        const QString path = Path("exit.dat");
        QVERIFY(WriteDataFile(path.toStdString(), SampleImage()));
        fixture.link.radioImage = SampleImage();
        fixture.prompts.openAnswers = { path };
        fixture.prompts.saveAnswers = { path };
        if (before == "miFNew")
            fixture.prompts.answers = { QMessageBox::Ok }; // all data will be cleared
        if (before == "miFOpen")
            fixture.prompts.answers = { QMessageBox::No }; // the question before Open
        if (before == "miFSaveAs" || before == "miEUndo") // one step: TOT 60 -> 75
            ChooseItem(SettingList(*fixture.window, Settings::List::kTot), 4);
        if (!before.isEmpty())
            fixture.Click(before.toLatin1().constData());
        const qsizetype asked = fixture.prompts.asked.size();
        fixture.Click("miFExit");
        QVERIFY(!fixture.window->isVisible());
        QCOMPARE(fixture.prompts.asked.size(), asked);
        QSettings stored(QSettings::NativeFormat, QSettings::UserScope, "zq614", "zq614");
        QCOMPARE(stored.value("SoftWare/s/ZQ-614/language").toString(), QStringLiteral("1"));
    }
};

QTEST_MAIN(FileCommandsTest)
#include "file_commands_test.moc"
