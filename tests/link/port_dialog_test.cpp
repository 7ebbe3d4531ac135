// The port dialog over ports named by ZQ614_PORTS: one free pseudo-terminal,
// one path that does not exist, one terminal held open by another port.
#include "core/app_state.h"
#include "link/com_form.h"
#include "link/port_names.h"
#include "link/serial_open.h"
#include "radio_thread.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSerialPort>
#include <QtTest>

#include <memory>

// Before each test, `init` builds three ports in ZQ614_PORTS order: COM1 a free pseudo-terminal,
// COM2 a missing path, and COM3 a terminal already held open.
class ComFormTest : public QObject {
    Q_OBJECT

private:
    // Indexes are 0-based, so index 0 is the button labelled "COM 1".
    QRadioButton* Choice(ComForm& form, int index)
    {
        return form.findChild<QRadioButton*>(QStringLiteral("optPort%1").arg(index));
    }

    std::unique_ptr<RadioThread> m_free;
    std::unique_ptr<RadioThread> m_held;
    QSerialPort m_holder;

private slots:
    void init()
    {
        gbytLanguage = kEnglish;
        // The current port is 2, the path that does not exist.
        gbytCommPort = 2;
        m_free = std::make_unique<RadioThread>(E2prom {});
        m_held = std::make_unique<RadioThread>(E2prom {});
        // Holding this terminal open keeps the dialog's probe from opening it.
        QVERIFY(!OpenSerialPort(m_holder, m_held->DevicePath(), kCloneLine).Failed());
        qputenv("ZQ614_PORTS",
            (m_free->DevicePath() + ":/dev/zq614-no-such-port:" + m_held->DevicePath())
                .toLocal8Bit());
    }

    // Closes the holder before the radios go away and removes the variable so later tests do not
    // see these ports.
    void cleanup()
    {
        m_holder.close();
        m_free.reset();
        m_held.reset();
        qunsetenv("ZQ614_PORTS");
    }

    void probeEnablesOnlyThePortsThatOpenAndKeepsTheCurrentOneSelected()
    {
        QLabel panel(QStringLiteral("COM2"));
        ComForm form(&panel);
        QCOMPARE(form.windowTitle(), QStringLiteral("Communication Port"));
        QVERIFY(Choice(form, 0)->isEnabled());
        for (int index = 1; index < 20; ++index)
            QVERIFY2(!Choice(form, index)->isEnabled(), qPrintable(QString::number(index)));
        // COM2 stays checked because it is the current port, even though it is disabled.
        QVERIFY(Choice(form, 1)->isChecked());
        QCOMPARE(Choice(form, 0)->text(), QStringLiteral("COM 1"));
        QCOMPARE(Choice(form, 19)->text(), QStringLiteral("COM 20"));
        QCOMPARE(
            form.findChild<QLabel*>(QStringLiteral("lblDevice0"))->toolTip(), m_free->DevicePath());

        // The probe writes these bytes to each port it manages to open; QTRY_COMPARE waits for
        // them to cross the terminal.
        QTRY_COMPARE(m_free->Radio().Received(), (RadioBytes { 'A', 'T', 'I', '1', '\r' }));
        QVERIFY(m_held->Radio().Received().empty());

        // OK keeps a disabled current port.
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QCOMPARE(gbytCommPort, std::uint8_t { 2 });
        QCOMPARE(panel.text(), QStringLiteral("COM2 (/dev/zq614-no-such-port)"));
    }

    void okTakesTheChosenPortAndCancelKeepsEverything()
    {
        QLabel panel(QStringLiteral("COM2"));
        {
            ComForm form(&panel);
            Choice(form, 0)->setChecked(true);
            QTest::mouseClick(
                form.findChild<QPushButton*>(QStringLiteral("cmdCancel")), Qt::LeftButton);
        }
        QCOMPARE(gbytCommPort, std::uint8_t { 2 });
        QCOMPARE(panel.text(), QStringLiteral("COM2"));

        gbytLanguage = kChinese;
        ComForm form(&panel);
        QCOMPARE(Choice(form, 0)->text(), QStringLiteral("端口 1"));
        Choice(form, 0)->setChecked(true);
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QCOMPARE(gbytCommPort, std::uint8_t { 1 });
        QCOMPARE(panel.text(), QStringLiteral("COM1 (%1)").arg(m_free->DevicePath()));
    }
};

QTEST_MAIN(ComFormTest)
#include "com_form_test.moc"
