// The bar's layout files: the shipped files, the built-in copies, the
// fallback for missing or broken files, and what makes a layout unusable.
#include "ui/bar_layout.h"
#include "ui/main_window.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <QTest>

namespace {

// An empty array on a failed read makes the comparison that uses it fail visibly.
QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

QByteArray ShippedLayout(Language language)
{
    // The macro is spliced into the string literal at compile time, so it must expand to a string
    // literal.
    return ReadAll(QStringLiteral(ZQ614_LAYOUT_DIR "/") + BarLayoutFileName(language));
}

// The English layout with one change made to its JSON.
QByteArray Edited(const std::function<void(QJsonObject&)>& edit)
{
    // If the shipped file cannot be read or parsed, root is an empty object and the edited layout
    // is empty.
    QJsonObject root = QJsonDocument::fromJson(ShippedLayout(Language::kEnglish)).object();
    edit(root);
    return QJsonDocument(root).toJson();
}

// Removes every entry whose id matches, whether it is written as a plain string or as an object
// with "id". The i-- recheck is needed because removeAt shifts the next entry into slot i. For
// example, a match at 2 makes i 1, and the loop then looks at slot 2 again.
QJsonArray WithoutTool(QJsonArray tools, const QString& id)
{
    for (qsizetype i = 0; i < tools.size(); ++i)
        if (tools[i].toString() == id || tools[i].toObject().value("id").toString() == id)
            tools.removeAt(i--);
    return tools;
}

// Applies `change` to the band named `name`.
void EditBand(
    QJsonObject& root, const QString& name, const std::function<void(QJsonObject&)>& change)
{
    // QJsonArray and QJsonObject are values. The changed band is written back into bands, and
    // bands back into root, or root would stay unchanged.
    QJsonArray bands = root.value("bands").toArray();
    for (qsizetype i = 0; i < bands.size(); ++i) {
        QJsonObject band = bands[i].toObject();
        if (band.value("name").toString() == name) {
            change(band);
            bands[i] = band;
        }
    }
    root["bands"] = bands;
}

} // namespace

class BarLayoutTest : public QObject {
    Q_OBJECT

private slots:
    // Each row is named after its layout file and gives the caption expected for New in that
    // language.
    void shippedLayoutsAreUsableAndBuiltIn_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QString>("newCaption");
        QTest::newRow("ToolC.tb3") << int(Language::kChinese) << "新建(&N)...";
        QTest::newRow("ToolE.tb3") << int(Language::kEnglish) << "&New...";
    }

    void shippedLayoutsAreUsableAndBuiltIn()
    {
        QFETCH(int, language);
        QFETCH(QString, newCaption);
        const auto which = static_cast<Language>(language);
        QString error;
        // Parsed against the window's command tools; on failure, error holds the reason that
        // QVERIFY2 prints.
        const std::optional<BarLayout> layout
            = ParseBarLayout(ShippedLayout(which), MainWindow::CommandTools(), error);
        QVERIFY2(layout, qPrintable(error));
        QCOMPARE(layout->Tool("miFNew")->caption, newCaption);
        // Id and shortcut pairs: even indexes hold tool ids, odd indexes the expected shortcut.
        const QStringList expectedKeys = { "miFNew", "Ctrl+N", "miFOpen", "Ctrl+O", "miFSave",
            "Ctrl+S", "miFSaveAs", "Ctrl+Shift+S", "miFExit", "Ctrl+Q" };
        for (qsizetype i = 0; i < expectedKeys.size(); i += 2)
            QCOMPARE(layout->Tool(expectedKeys[i])->shortcut, expectedKeys[i + 1]);
        // The built-in copy in the resources must match the shipped file byte for byte, so the
        // fallback behaves like the file.
        QCOMPARE(
            ReadAll(QStringLiteral(":/layouts/") + BarLayoutFileName(which)), ShippedLayout(which));
    }

    // Three folder states: no file gives the built-in layout, a truncated file gives a warning and
    // the built-in layout, and a valid edited file is used, as its changed caption shows.
    void missingOrBrokenFileFallsBackToBuiltIn()
    {
        QTemporaryDir folder;
        const QStringList tools = MainWindow::CommandTools();
        QCOMPARE(LoadBarLayout(folder.path(), Language::kEnglish, tools).Tool("miFNew")->caption,
            QStringLiteral("&New..."));

        QFile broken(folder.filePath("ToolE.tb3"));
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write("{ \"tools\": [");
        broken.close();
        // Declares the expected warning, naming the file and the built-in layout, so it does not
        // show as noise; QTest fails if it never comes.
        QTest::ignoreMessage(QtWarningMsg, QRegularExpression("ToolE.tb3: .*built-in layout"));
        QCOMPARE(LoadBarLayout(folder.path(), Language::kEnglish, tools).Tool("miFNew")->caption,
            QStringLiteral("&New..."));

        // Opening WriteOnly again truncates the broken text before the valid JSON is written.
        QVERIFY(broken.open(QIODevice::WriteOnly));
        broken.write(Edited([](QJsonObject& root) {
            QJsonArray defined = root["tools"].toArray();
            for (qsizetype index = 0; index < defined.size(); ++index) {
                QJsonObject tool = defined[index].toObject();
                if (tool["id"] == QStringLiteral("miFNew")) {
                    tool["caption"] = "&Fresh";
                    defined[index] = tool;
                }
            }
            root["tools"] = defined;
        }));
        broken.close();
        QCOMPARE(LoadBarLayout(folder.path(), Language::kEnglish, tools).Tool("miFNew")->caption,
            QStringLiteral("&Fresh"));
    }

    // Each row makes one change to the English layout that must make it unusable.
    void unusableLayouts_data()
    {
        QTest::addColumn<QByteArray>("text");
        QTest::newRow("not JSON") << QByteArray("ToolE");
        QTest::newRow("no bands") << Edited([](QJsonObject& root) { root.remove("bands"); });
        // miTRead is removed from both mnuTransfer and barStandard, leaving the layout without
        // that command tool.
        QTest::newRow("a command tool missing") << Edited([](QJsonObject& root) {
            EditBand(root, "mnuTransfer", [](QJsonObject& band) {
                band["tools"] = WithoutTool(band["tools"].toArray(), "miTRead");
            });
            EditBand(root, "barStandard", [](QJsonObject& band) {
                band["tools"] = WithoutTool(band["tools"].toArray(), "miTRead");
            });
        });
        QTest::newRow("language band without English") << Edited([](QJsonObject& root) {
            EditBand(root, "mnuLanguage",
                [](QJsonObject& band) { band["tools"] = QJsonArray { "miLChinese" }; });
        });
        QTest::newRow("unknown tool") << Edited([](QJsonObject& root) {
            EditBand(root, "mnuAbout", [](QJsonObject& band) {
                band["tools"] = QJsonArray { "miHAbout", "miNothing" };
            });
        });
        QTest::newRow("menu opening itself") << Edited([](QJsonObject& root) {
            EditBand(root, "mnuSetup", [](QJsonObject& band) {
                band["tools"] = QJsonArray { "miSPort", "miSLanguage", "mnuSetup" };
            });
        });
        QTest::newRow("two menu bars") << Edited([](QJsonObject& root) {
            EditBand(root, "barStandard", [](QJsonObject& band) { band["type"] = "menubar"; });
        });
    }

    void unusableLayouts()
    {
        QFETCH(QByteArray, text);
        QString error;
        // Rejection must come with a reason, not just an empty result.
        QVERIFY(!ParseBarLayout(text, MainWindow::CommandTools(), error));
        QVERIFY(!error.isEmpty());
    }
};

QTEST_MAIN(BarLayoutTest)
#include "bar_layout_test.moc"
