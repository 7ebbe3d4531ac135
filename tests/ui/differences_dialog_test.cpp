// How the differences dialog ends in each mode: by its buttons and by Escape.
#include "ui/differences_dialog.h"

#include <QPushButton>
#include <QTableWidget>
#include <QTest>

// One data-driven test checks the title and result the dialog ends with in each mode.
class DifferencesDialogTest : public QObject {
    Q_OBJECT

private slots:
    // Each row gives a mode, the title it shows, the object name of the button to click (empty
    // meaning Escape) and the result it must end with.
    void buttonsAndEscapeEndIt_data()
    {
        QTest::addColumn<DifferencesMode>("mode");
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("button"); // empty: Escape
        QTest::addColumn<int>("result");
        const QString compare = QStringLiteral("Differences");
        const QString preview = QStringLiteral("Changes the write makes to the radio");
        QTest::newRow("Close") << DifferencesMode::kCompare << compare << "CloseButton"
                               << int { QDialog::Rejected };
        QTest::newRow("Escape comparing")
            << DifferencesMode::kCompare << compare << "" << int { QDialog::Rejected };
        QTest::newRow("Write") << DifferencesMode::kWritePreview << preview << "WriteButton"
                               << int { QDialog::Accepted };
        QTest::newRow("Cancel") << DifferencesMode::kWritePreview << preview << "CancelButton"
                                << int { QDialog::Rejected };
        QTest::newRow("Escape before a write")
            << DifferencesMode::kWritePreview << preview << "" << int { QDialog::Rejected };
    }

    void buttonsAndEscapeEndIt()
    {
        QFETCH(DifferencesMode, mode);
        QFETCH(QString, title);
        QFETCH(QString, button);
        QFETCH(int, result);
        ShownDifferences differences;
        // A single message difference gives the dialog's table a row to show.
        differences.message.push_back({ 1, "", "HELLO" });
        DifferencesDialog dialog(
            ViewDifferences(differences, Language::kEnglish, std::nullopt, mode));
        // The result is set to -1 first, so the final compare proves the close set it; Rejected is
        // 0 and could otherwise be a leftover value.
        dialog.setResult(-1);
        dialog.show();
        // Waiting until the dialog is exposed makes the key press and click reach a shown window.
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        QCOMPARE(dialog.windowTitle(), title);

        if (button.isEmpty()) {
            // From the table, which has the focus as the dialog opens.
            QTest::keyClick(dialog.findChild<QTableWidget*>(), Qt::Key_Escape);
        } else {
            auto* pushButton = dialog.findChild<QPushButton*>(button);
            QVERIFY(pushButton);
            QTest::mouseClick(pushButton, Qt::LeftButton);
        }

        // Every button and Escape must hide the dialog as well as set its result.
        QVERIFY(!dialog.isVisible());
        QCOMPARE(dialog.result(), result);
    }
};

QTEST_MAIN(DifferencesDialogTest)
#include "differences_dialog_test.moc"
