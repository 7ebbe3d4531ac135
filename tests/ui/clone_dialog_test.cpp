// The clone dialog against the virtual radio on a pseudo-terminal, its
// message boxes answered by a script.
#include "clone_fixtures.h"
#include "radio_thread.h"
#include "run_events.h"
#include "scripted_prompt.h"
#include "ui/clone_dialog.h"

#include <QFile>
#include <QProgressBar>
#include <QPushButton>
#include <QTemporaryDir>
#include <QtTest>

namespace {

MemoryImage AfterRead(const MemoryImage& document, const MemoryImage& radio)
{
    MemoryImage expected = document;
    for (std::size_t a = 0; a < expected.size(); ++a)
        if (a < 0x180 || (a >= 0x1B0 && a < 0x340))
            expected[a] = radio[a];
    return expected;
}

RadioFault Fault(RadioFault::Kind kind, int block = 1) { return { kind, block }; }

// The failure question: what failed and what to do, then the dialog's own
// request to check.
QString Question(const QString& diagnosis, Language language)
{
    return diagnosis + QStringLiteral("\n\n")
        + (language == Language::kChinese
                ? QStringLiteral("检查所有连接及通信端口设置。")
                : QStringLiteral("please check all connections and communication port settings."));
}

} // namespace

class CloneDialogTest : public QObject {
    Q_OBJECT

private:
    // Opens the dialog on a radio, presses OK and waits until it closes.
    // Returns false when it did not close.
    bool RunDialog(CloneDialog& dialog)
    {
        dialog.show();
        auto* progress = dialog.findChild<QProgressBar*>(QStringLiteral("PrgValue"));
        connect(progress, &QProgressBar::valueChanged, this,
            [this](int value) { m_maxProgress = std::max(m_maxProgress, value); });
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        return RunEventsUntil([&] { return !dialog.isVisible(); }, 5000);
    }

    CloneRequest Request(CloneDirection direction, bool verify) const
    {
        return { kZq614, direction, 1, verify, m_language };
    }

    int m_maxProgress = 0;
    Language m_language = Language::kEnglish;

private slots:
    void init()
    {
        m_language = Language::kEnglish;
        m_maxProgress = 0;
    }

    void cleanup() { qunsetenv("ZQ614_PORTS"); }

    void completedReadReplacesOnlyTheTransferredRanges()
    {
        RadioThread radio(Pattern(1));
        qputenv("ZQ614_PORTS", radio.DevicePath().toLocal8Bit());
        ScriptedPrompt prompt;
        MemoryImage image = Pattern(2);
        CloneDialog dialog(Request(CloneDirection::kRead, false), image);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Read data from radio"));
        QVERIFY(RunDialog(dialog));

        QVERIFY(dialog.Completed());
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QVERIFY(image == AfterRead(Pattern(2), Pattern(1)));
        QCOMPARE(dialog.findChild<QProgressBar*>(QStringLiteral("PrgValue"))->value(), 49);
        QCOMPARE(m_maxProgress, 49);
        QCOMPARE(prompt.asked.size(), size_t { 1 });
        QCOMPARE(prompt.asked[0].request.text, QStringLiteral("Reading Completed"));
        QCOMPARE(prompt.asked[0].request.title, QStringLiteral("ZQ-614"));
    }

    void failedReadCancelledLeavesTheImageUntouched()
    {
        RadioThread radio(Pattern(1), { Fault(RadioFault::Kind::kNoBlock, 30) });
        qputenv("ZQ614_PORTS", radio.DevicePath().toLocal8Bit());
        ScriptedPrompt prompt;
        prompt.answers = { QMessageBox::Cancel };
        MemoryImage image = Pattern(2);
        CloneDialog dialog(Request(CloneDirection::kRead, false), image);
        QVERIFY(RunDialog(dialog));

        QVERIFY(!dialog.Completed());
        QCOMPARE(dialog.result(), int(QDialog::Rejected));
        QVERIFY(image == Pattern(2));
        QCOMPARE(prompt.asked.size(), size_t { 1 });
        const MessageRequest& question = prompt.asked[0].request;
        QCOMPARE(question.title, QStringLiteral("Error"));
        QCOMPARE(question.icon, QMessageBox::Critical);
        QCOMPARE(question.buttons, QMessageBox::Retry | QMessageBox::Cancel);
        QVERIFY(RunEventsUntil([&] { return radio.Radio().EndedSessions() == 1; }, 1000));
        QCOMPARE(radio.Radio().Received().back(), std::uint8_t { 0x45 });
    }

    void retryAfterAFailureCompletesInChinese()
    {
        m_language = Language::kChinese;
        RadioThread radio(Pattern(1), { Fault(RadioFault::Kind::kBadHandshake) });
        qputenv("ZQ614_PORTS", radio.DevicePath().toLocal8Bit());
        ScriptedPrompt prompt;
        prompt.answers = { QMessageBox::Retry };
        MemoryImage image = Pattern(2);
        CloneDialog dialog(Request(CloneDirection::kWrite, false), image);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("向对讲机写入数据"));
        QVERIFY(RunDialog(dialog));

        QVERIFY(dialog.Completed());
        QCOMPARE(prompt.asked.size(), size_t { 2 });
        QCOMPARE(prompt.asked[0].request.title, QStringLiteral("错误"));
        // 30 ms to the handshake, 800 ms without an answer, a 100 ms pause.
        QVERIFY(prompt.asked[0].atMs >= 930);
        QVERIFY(prompt.asked[0].atMs < 1500);
        QCOMPARE(prompt.asked[1].request.text, QStringLiteral("写入完毕"));
        QVERIFY(image == Pattern(2));
        QCOMPARE(radio.Radio().EndedSessions(), 1);
    }

    void verifiedWriteRunsTheBarThroughBothPasses()
    {
        RadioThread radio(Pattern(1));
        qputenv("ZQ614_PORTS", radio.DevicePath().toLocal8Bit());
        ScriptedPrompt prompt;
        MemoryImage image = Pattern(2);
        CloneDialog dialog(Request(CloneDirection::kWrite, true), image);
        auto* progress = dialog.findChild<QProgressBar*>(QStringLiteral("PrgValue"));
        QCOMPARE(progress->maximum(), 98);
        QVERIFY(!progress->isTextVisible());
        QVERIFY(RunDialog(dialog));

        QVERIFY(dialog.Completed());
        QCOMPARE(progress->value(), 98);
        QVERIFY(progress->isTextVisible());
        QCOMPARE(progress->text(), QStringLiteral("Verifying..."));
        QCOMPARE(prompt.asked.size(), size_t { 1 });
        QCOMPARE(prompt.asked[0].request.text, QStringLiteral("Writing Completed"));
        QCOMPARE(radio.Radio().EndedSessions(), 2);
    }

    // The question names the failure and what to do about it, in the
    // window's language; %1 in the diagnosis is the radio's device. Cancel
    // leaves the image as it was.
    void failureQuestionSaysWhatFailed_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<int>("direction");
        QTest::addColumn<bool>("verify");
        QTest::addColumn<int>("fault");
        QTest::addColumn<int>("block");
        QTest::addColumn<QString>("diagnosis");
        const int read = int(CloneDirection::kRead);
        const int write = int(CloneDirection::kWrite);
        const int english = int(Language::kEnglish);
        const int chinese = int(Language::kChinese);
        using Kind = RadioFault::Kind;
        QTest::newRow("silence")
            << english << read << false << int(Kind::kNoHandshake) << 1
            << "The radio does not answer on port %1. Check, in this order:\n"
               "• the radio is switched on;\n"
               "• the cable's plug is pushed fully into the radio's socket (the most common "
               "cause);\n"
               "• port %1 is the programming cable's;\n"
               "• the volume knob and the channel are set as the radio's manual asks for "
               "programming.";
        QTest::newRow("silence, Chinese")
            << chinese << write << false << int(Kind::kNoHandshake) << 1
            << "端口 %1 上的对讲机没有应答。请依次检查：\n"
               "• 对讲机已经开机；\n"
               "• 写频线的插头已完全插入对讲机的插孔（最常见的原因）；\n"
               "• 端口 %1 正是写频线的端口；\n"
               "• 音量旋钮和信道已按对讲机说明书对写频的要求设置。";
        QTest::newRow("wrong handshake byte")
            << english << read << false << int(Kind::kBadHandshake) << 1
            << "Something on port %1 answers, but not as a ZQ-614 does (wrong answer to the "
               "handshake (0x15 instead of 0x06)): another radio model or another device is on "
               "this port. Choose the port of this radio's cable.";
        QTest::newRow("wrong handshake byte, Chinese")
            << chinese << write << false << int(Kind::kBadHandshake) << 1
            << "端口 %1 上有设备应答，但不是 ZQ-614 的应答方式（握手应答错误（收到 0x15，应为 "
               "0x06））：此端口上是其他型号的对讲机或其他设备。请选择此对讲机写频线的端口。";
        QTest::newRow("stopped midway, reading")
            << english << read << false << int(Kind::kNoBlock) << 30
            << "The radio stopped answering during the transfer (no answer to block 0x0200): "
               "the plug moved or the battery is low. Push the plug fully in, check the battery "
               "and try again. Nothing was changed in the document.";
        QTest::newRow("stopped midway, writing, Chinese")
            << chinese << write << false << int(Kind::kNoBlock) << 30
            << "传输过程中对讲机停止了应答（数据块 0x0200 没有应答）：插头松动或电池电量不足。"
               "对讲机中现在可能只有部分编程：请把插头完全插入、检查电池后重新写入。";
        QTest::newRow("port lost, writing")
            << english << write << false << int(Kind::kHangUp) << 5
            << "Port %1 stopped working during the transfer: the cable was unplugged or its "
               "adapter dropped out. The radio may now hold a partial programming: plug the "
               "cable in again and write again.";
        // The radio holds 0x01 at 0x0200; the first read found 0x00.
        QTest::newRow("verification differs, Chinese")
            << chinese << read << true << int(Kind::kCorruptBlock) << 30
            << "校验失败：第二次读取在地址 0x0200 处为 0x01，但第一次为 0x00。请检查连接线后重试。";
    }

    void failureQuestionSaysWhatFailed()
    {
        QFETCH(int, language);
        QFETCH(int, direction);
        QFETCH(bool, verify);
        QFETCH(int, fault);
        QFETCH(int, block);
        QFETCH(QString, diagnosis);
        m_language = static_cast<Language>(language);
        RadioThread radio(Pattern(1), { Fault(static_cast<RadioFault::Kind>(fault), block) });
        qputenv("ZQ614_PORTS", radio.DevicePath().toLocal8Bit());
        ScriptedPrompt prompt;
        prompt.answers = { QMessageBox::Cancel };
        MemoryImage image = Pattern(2);
        CloneDialog dialog(Request(static_cast<CloneDirection>(direction), verify), image);
        QVERIFY(RunDialog(dialog));

        QVERIFY(!dialog.Completed());
        QVERIFY(image == Pattern(2));
        QCOMPARE(prompt.asked.size(), size_t { 1 });
        QCOMPARE(prompt.asked[0].request.text,
            Question(diagnosis.replace(QStringLiteral("%1"), radio.DevicePath()), m_language));
        QCOMPARE(prompt.asked[0].request.buttons, QMessageBox::Retry | QMessageBox::Cancel);
    }

    void closingIsRefusedOnlyWhileTheTransferRuns()
    {
        RadioThread radio(Pattern(1));
        qputenv("ZQ614_PORTS", radio.DevicePath().toLocal8Bit());
        ScriptedPrompt prompt;
        MemoryImage image = Pattern(2);
        {
            CloneDialog before(Request(CloneDirection::kRead, false), image);
            before.show();
            QVERIFY(before.close());
            QVERIFY(!before.Completed());
        }
        CloneDialog dialog(Request(CloneDirection::kRead, false), image);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QVERIFY(!dialog.close());
        QTest::keyClick(&dialog, Qt::Key_Escape);
        QVERIFY(dialog.isVisible());
        QVERIFY(!dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->isEnabled());
        QVERIFY(RunEventsUntil([&] { return !dialog.isVisible(); }, 5000));
        QVERIFY(dialog.Completed());
    }

    // The window's language words why the port did not open.
    void portThatDoesNotOpenKeepsTheDialogReady_data()
    {
        QTest::addColumn<int>("language");
        QTest::addColumn<QByteArray>("ports");
        QTest::addColumn<QString>("message");
        QTest::newRow("no such device")
            << int(Language::kEnglish) << QByteArray("/dev/zq614-no-such-port")
            << "port /dev/zq614-no-such-port: no such device — check "
               "that the cable is plugged in and that the port names it";
        QTest::newRow("no such device, Chinese")
            << int(Language::kChinese) << QByteArray("/dev/zq614-no-such-port")
            << "端口 /dev/zq614-no-such-port：没有这个设备——请检查写频线是否插好，以及所选端口是否"
               "正是它";
        QTest::newRow("no device, Chinese")
            << int(Language::kChinese) << QByteArray("")
            << "端口 1 没有对应的串口设备——请插上写频线，或选择其他端口";
        QTest::newRow("not a serial port")
            << int(Language::kEnglish) << QByteArray("/dev/null")
            << "port /dev/null: not a serial port — choose the serial device of the programming "
               "cable";
    }

    void portThatDoesNotOpenKeepsTheDialogReady()
    {
        QFETCH(int, language);
        QFETCH(QByteArray, ports);
        QFETCH(QString, message);
        m_language = static_cast<Language>(language);
        qputenv("ZQ614_PORTS", ports);
        ScriptedPrompt prompt;
        MemoryImage image = Pattern(2);
        CloneDialog dialog(Request(CloneDirection::kRead, false), image);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        QCOMPARE(prompt.asked.size(), size_t { 1 });
        QCOMPARE(prompt.asked[0].request.text, message);
        QCOMPARE(prompt.asked[0].request.buttons, QMessageBox::Ok);
        QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK"))->isEnabled());
        QVERIFY(dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"))->isEnabled());
        QVERIFY(dialog.close());
        QVERIFY(image == Pattern(2));
    }

    // The port is a link to the radio's device, as a USB adapter's name is:
    // when the device goes away, Retry waits for up to 5 s for the name to
    // lead to a device again.
    void lostPortIsWaitedForOnRetry_data()
    {
        QTest::addColumn<bool>("comesBack");
        QTest::newRow("back under its name") << true;
        QTest::newRow("gone for good") << false;
    }

    void lostPortIsWaitedForOnRetry()
    {
        QFETCH(bool, comesBack);
        RadioThread radio(Pattern(1), { Fault(RadioFault::Kind::kHangUp, 5) });
        RadioThread replugged(Pattern(3));
        QTemporaryDir folder;
        const QString link = folder.filePath(QStringLiteral("radio"));
        QVERIFY(QFile::link(radio.DevicePath(), link));
        qputenv("ZQ614_PORTS", link.toLocal8Bit());
        ScriptedPrompt prompt;
        prompt.answers = { QMessageBox::Retry };
        MemoryImage image = Pattern(2);
        CloneDialog dialog(Request(CloneDirection::kRead, false), image);
        dialog.show();
        QTest::mouseClick(dialog.findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        auto* cancel = dialog.findChild<QPushButton*>(QStringLiteral("cmdCancel"));
        auto* progress = dialog.findChild<QProgressBar*>(QStringLiteral("PrgValue"));
        // The name goes before the device does (the open port no longer needs
        // it): a new pseudo-terminal of another test may get the old device's.
        bool unplugged = false;
        bool plugged = false;
        QVERIFY(RunEventsUntil(
            [&] {
                if (!unplugged && progress->value() >= 1)
                    unplugged = QFile::remove(link);
                if (comesBack && !plugged && !prompt.asked.empty())
                    plugged = QFile::link(replugged.DevicePath(), link);
                return comesBack ? !dialog.isVisible() : cancel->isEnabled();
            },
            8000));
        QCOMPARE(prompt.asked.size(), size_t { 2 });
        // The question names the port as chosen, not the device it led to.
        QCOMPARE(prompt.asked[0].request.text,
            Question(QStringLiteral("Port %1 stopped working during the transfer: the cable was "
                                    "unplugged or its adapter dropped out. Plug it in again and "
                                    "try again. Nothing was changed in the document.")
                         .arg(link),
                Language::kEnglish));
        if (comesBack) {
            QVERIFY(dialog.Completed());
            QCOMPARE(prompt.asked[1].request.text, QStringLiteral("Reading Completed"));
            QVERIFY(image == AfterRead(Pattern(2), Pattern(3)));
            return;
        }
        QVERIFY(prompt.asked[1].atMs - prompt.asked[0].atMs >= 5000);
        QVERIFY(prompt.asked[1].request.text.contains(link));
        QCOMPARE(prompt.asked[1].request.buttons, QMessageBox::Ok);
        QTest::mouseClick(cancel, Qt::LeftButton);
        QVERIFY(!dialog.isVisible());
        QVERIFY(!dialog.Completed());
        QVERIFY(image == Pattern(2));
    }
};

QTEST_MAIN(CloneDialogTest)
#include "clone_dialog_test.moc"
