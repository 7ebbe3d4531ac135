#include "trial_read.h"

#include "link/clone_session.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QSerialPort>
#include <QTimer>

namespace {

constexpr int kEndByteSettleMs = 30; // lets the end byte leave before the port closes

} // namespace

TrialRead RunTrialRead(const QString& device, const RadioProfile& profile,
    const std::function<void(int blocks)>& progress)
{
    TrialRead trial;
    QSerialPort port;
    trial.openProblem = OpenSerialPort(port, device, CloneLine(profile));
    if (trial.openProblem.Failed())
        return trial;

    CloneSession session(port, profile);
    QEventLoop loop;
    QObject::connect(&session, &CloneSession::Progress, &loop, [&](int blocks) {
        trial.blocksRead = blocks;
        if (progress)
            progress(blocks);
    });
    QObject::connect(&session, &CloneSession::Completed, &loop, &QEventLoop::quit);
    QObject::connect(&session, &CloneSession::Failed, &loop, &QEventLoop::quit);
    QElapsedTimer clock;
    clock.start();
    session.Start(CloneDirection::kRead, DefaultImage());
    loop.exec();
    trial.seconds = static_cast<double>(clock.elapsed()) / 1000.0;
    trial.enquiryReply = session.EnquiryReply();
    trial.failure = session.LastFailure();
    if (trial.failure) {
        session.Cancel();
        QEventLoop settle;
        QTimer::singleShot(kEndByteSettleMs, &settle, &QEventLoop::quit);
        settle.exec();
    }
    return trial;
}
