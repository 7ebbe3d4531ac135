// The port dialog over ports named by ZQ614_PORTS: one free pseudo-terminal,
// one path that does not exist, one terminal held open by another port; the
// port test against a virtual radio.
#include "clone_fixtures.h"
#include "link/port_names.h"
#include "link/serial_open.h"
#include "radio_thread.h"
#include "run_events.h"
#include "scripted_prompt.h"
#include "ui/port_dialog.h"

#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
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

    static QString ShortName(const QString& device) { return device.mid(5); }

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

    // Test reads the radio on the port selected and shows what it found;
    // the dialog takes no input meanwhile and keeps its choice. In the
    // report %1 is the radio's device; its blocks line (with the time it
    // took) is matched by a pattern.
    void testShowsTheCheckupOfTheSelectedPort_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<bool>("silent");
        QTest::addColumn<int>("icon");
        QTest::addColumn<QString>("report");
        QTest::newRow("the radio answers")
            << int(Language::kEnglish) << false << int(QMessageBox::Information)
            << "Port: %1\n"
               "Adapter: WCH CH340 (USB 1a86:7523), serial number A1B2\n"
               "Opened at 9600 baud, 8 data bits, no parity, 2 stop bits\n"
               "Handshake answered (0x06)\n"
               "Enquiry reply: 5A 51 36 31 34 \"ZQ614\"\n"
               "^49 blocks read in \\d+\\.\\d s$\n"
               "Verdict: the radio answered completely; the cable and port %1 work.";
        QTest::newRow("silence, Chinese")
            << int(Language::kChinese) << true << int(QMessageBox::Warning)
            << "端口：%1\n"
               "转换芯片：WCH CH340（USB 1a86:7523），序列号 A1B2\n"
               "已打开：9600 波特，8 个数据位，无校验，2 个停止位\n"
               "握手：握手没有应答\n"
               "结论：端口 %1 上的对讲机没有应答。请依次检查：\n"
               "• 对讲机已经开机；\n"
               "• 写频线的插头已完全插入对讲机的插孔（最常见的原因）；\n"
               "• 端口 %1 正是写频线的端口（其转换芯片：WCH CH340）；\n"
               "• 音量旋钮和信道已按对讲机说明书对写频的要求设置。";
    }

    void testShowsTheCheckupOfTheSelectedPort()
    {
        QFETCH(int, language);
        QFETCH(bool, silent);
        QFETCH(int, icon);
        QFETCH(QString, report);
        std::vector<RadioFault> faults;
        if (silent)
            faults.push_back({ RadioFault::Kind::kNoHandshake, 1 });
        RadioThread radio(Pattern(1), faults);
        const QString device = radio.DevicePath();
        qputenv("ZQ614_PORTS", (m_free->DevicePath() + ":" + device).toLocal8Bit());
        const AdapterLookup adapterOf = [&](const QString& path) -> std::optional<UsbAdapter> {
            if (path != device)
                return std::nullopt;
            return UsbAdapter { 0x1a86, 0x7523, "A1B2" };
        };
        ScriptedPrompt prompt;
        PortDialog form(1, static_cast<Language>(language), nullptr, adapterOf);
        auto* label = form.findChild<QLabel*>(QStringLiteral("lblDevice1"));
        QCOMPARE(label->text(), ShortName(device) + QStringLiteral(" · WCH CH340"));
        QVERIFY(label->toolTip().startsWith(device + QLatin1Char('\n')));
        form.show();

        // While the test runs: what the dialog shows, and Escape refused.
        auto* progress = form.findChild<QProgressBar*>(QStringLiteral("prgTest"));
        QStringList shown;
        int maxProgress = 0;
        connect(progress, &QProgressBar::valueChanged, this, [&](int value) {
            maxProgress = std::max(maxProgress, value);
            if (shown.isEmpty()) {
                shown << form.findChild<QLabel*>(QStringLiteral("lblTest"))->text();
                shown << QString::number(form.findChild<QGroupBox*>()->isEnabled());
                shown << QString::number(
                    form.findChild<QPushButton*>(QStringLiteral("cmdOK"))->isEnabled());
                form.reject();
                shown << QString::number(form.isVisible());
            }
        });
        Choice(form, 1)->setChecked(true);
        QTest::mouseClick(form.findChild<QPushButton*>(QStringLiteral("cmdTest")), Qt::LeftButton);

        const QString testing = language == int(Language::kChinese)
            ? QStringLiteral("正在测试端口 2...")
            : QStringLiteral("Testing port 2...");
        QCOMPARE(shown, QStringList({ testing, "0", "0", "1" }));
        QCOMPARE(maxProgress, silent ? 0 : 49);
        QCOMPARE(prompt.asked.size(), size_t { 1 });
        const MessageRequest& message = prompt.asked[0].request;
        QCOMPARE(int(message.icon), icon);
        const QStringList lines = message.text.split(QLatin1Char('\n'));
        const QStringList expected
            = QString(report).replace(QStringLiteral("%1"), device).split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), expected.size());
        for (int i = 0; i < lines.size(); ++i) {
            if (expected[i].startsWith(QLatin1Char('^')))
                QVERIFY2(QRegularExpression(expected[i]).match(lines[i]).hasMatch(),
                    qPrintable(lines[i]));
            else
                QCOMPARE(lines[i], expected[i]);
        }

        // The radio was read once and told the read had ended; the dialog
        // is open again with its choice.
        QVERIFY(form.isVisible());
        QVERIFY(form.findChild<QPushButton*>(QStringLiteral("cmdOK"))->isEnabled());
        QVERIFY(!progress->isVisible());
        QVERIFY(Choice(form, 1)->isChecked());
        QCOMPARE(form.ChosenPort(), 1);
        if (!silent)
            QVERIFY(RunEventsUntil([&] { return radio.Radio().EndedSessions() == 1; }, 1000));
    }
};

QTEST_MAIN(PortDialogTest)
#include "port_dialog_test.moc"
