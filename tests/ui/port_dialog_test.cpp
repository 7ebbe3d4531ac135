// The port dialog over ports named by ZQ614_PORTS: one free pseudo-terminal,
// one path that does not exist, one terminal held open by another port.
#include "link/port_names.h"
#include "link/serial_open.h"
#include "radio_thread.h"
#include "ui/port_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QtTest>

#include <memory>

class PortDialogTest : public QObject {
    Q_OBJECT

private:
    QRadioButton* Choice(PortDialog& form, int index)
    {
        return form.findChild<QRadioButton*>(QStringLiteral("optPort%1").arg(index));
    }

    std::unique_ptr<RadioThread> m_free;
    std::unique_ptr<RadioThread> m_held;
    QSerialPort m_holder;

private slots:
    void init()
    {
        m_free = std::make_unique<RadioThread>(MemoryImage {});
        m_held = std::make_unique<RadioThread>(MemoryImage {});
        QVERIFY(!OpenSerialPort(m_holder, m_held->DevicePath(), CloneLine(kZq614)).Failed());
        qputenv("ZQ614_PORTS",
            (m_free->DevicePath() + ":/dev/zq614-no-such-port:" + m_held->DevicePath())
                .toLocal8Bit());
    }

    void cleanup()
    {
        m_holder.close();
        m_free.reset();
        m_held.reset();
        qunsetenv("ZQ614_PORTS");
    }

    void probeEnablesOnlyThePortsThatOpenAndKeepsTheCurrentOneSelected()
    {
        PortDialog form(2, Language::kEnglish);
        QCOMPARE(form.windowTitle(), QStringLiteral("Communication Port"));
        QVERIFY(Choice(form, 0)->isEnabled());
        for (int index = 1; index < 20; ++index)
            QVERIFY2(!Choice(form, index)->isEnabled(), qPrintable(QString::number(index)));
        QVERIFY(Choice(form, 1)->isChecked());
        QCOMPARE(Choice(form, 0)->text(), QStringLiteral("COM 1"));
        QCOMPARE(Choice(form, 19)->text(), QStringLiteral("COM 20"));
        QCOMPARE(
            form.findChild<QLabel*>(QStringLiteral("lblDevice0"))->toolTip(), m_free->DevicePath());

        QTRY_COMPARE(m_free->Radio().Received(), (RadioBytes { 'A', 'T', 'I', '1', '\r' }));
        QVERIFY(m_held->Radio().Received().empty());

        // OK keeps a disabled current port.
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.ChosenPort(), 2);
    }

    void okTakesTheChosenPortAndCancelKeepsEverything()
    {
        {
            PortDialog form(2, Language::kEnglish);
            Choice(form, 0)->setChecked(true);
            QTest::mouseClick(
                form.findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
            QCOMPARE(form.result(), int(QDialog::Rejected));
            QCOMPARE(form.ChosenPort(), 2);
        }

        PortDialog form(2, Language::kChinese);
        QCOMPARE(Choice(form, 0)->text(), QStringLiteral("端口 1"));
        Choice(form, 0)->setChecked(true);
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QCOMPARE(form.result(), int(QDialog::Accepted));
        QCOMPARE(form.ChosenPort(), 1);
    }
};

QTEST_MAIN(PortDialogTest)
#include "port_dialog_test.moc"
