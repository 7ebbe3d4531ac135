// Runs a transfer from the window's bar against a virtual radio through the
// real clone dialog. The dialog runs the transfer in its own event loop once
// OK is pressed, which a timer does as soon as the dialog shows. A dialog
// still open after 10 s is closed, so a transfer that never ends fails the
// test instead of hanging it.
#pragma once

#include "radio_thread.h"
#include "ui_fixture.h"

#include <QDeadlineTimer>
#include <QDialog>
#include <QPushButton>
#include <QTest>
#include <QTimer>

inline void TransferFromBar(WindowFixture& fixture, RadioThread& radio, const char* tool)
{
    qputenv("ZQ614_PORTS", radio.DevicePath().toLocal8Bit());
    const QDeadlineTimer deadline(10000);
    bool pressed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        auto* dialog = fixture.window->findChild<QDialog*>(QStringLiteral("frmClone"));
        if (!dialog || !dialog->isVisible())
            return;
        if (!pressed) {
            pressed = true;
            QTest::mouseClick(
                dialog->findChild<QPushButton*>(QStringLiteral("cmdOK")), Qt::LeftButton);
        } else if (deadline.hasExpired()) {
            dialog->done(QDialog::Rejected);
        }
    });
    poll.start(1);
    fixture.Click(tool);
    QVERIFY2(pressed, "the clone dialog did not open");
}
