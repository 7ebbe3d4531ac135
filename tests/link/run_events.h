// Runs Qt's event loop until a condition holds. Unlike QTest::qWait and the
// QTRY_ macros, which sleep 10 ms between rounds, it lets the clone
// session's millisecond timers run on time.
#pragma once

#include <QEventLoop>
#include <QTimer>

#include <functional>

inline bool RunEventsUntil(const std::function<bool()>& done, int limitMs)
{
    QEventLoop loop;
    QTimer poll;
    poll.setTimerType(Qt::PreciseTimer);
    QObject::connect(&poll, &QTimer::timeout, &loop, [&] {
        if (done())
            loop.quit();
    });
    QTimer::singleShot(limitMs, &loop, &QEventLoop::quit);
    poll.start(1);
    if (!done())
        loop.exec();
    return done();
}
