#include "clone_session.h"

#include <QIODevice>
#include <QSerialPort>

#include <optional>

CloneSession::CloneSession(QIODevice& port, const RadioProfile& profile, QObject* parent)
    : QObject(parent)
    , m_port(port)
    , m_transfer(profile)
{
    // The protocol's waits are 1-10 ms; a coarse timer would stretch every
    // block by several milliseconds.
    for (QTimer* timer : { &m_stepTimer, &m_failureTimer }) {
        timer->setSingleShot(true);
        timer->setTimerType(Qt::PreciseTimer);
    }
    connect(&m_stepTimer, &QTimer::timeout, this, [this] { Apply(m_transfer.OnStepTimer()); });
    connect(
        &m_failureTimer, &QTimer::timeout, this, [this] { Apply(m_transfer.OnFailureTimer()); });
    connect(&m_port, &QIODevice::readyRead, this, &CloneSession::OnReadyRead);
    if (auto* serial = qobject_cast<QSerialPort*>(&m_port)) {
        connect(
            serial, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError error) {
                // Unsupported operations (DTR/RTS on some adapters) and
                // timeouts are not failures of the line. The system's words
                // are left out: a read that finds a hung-up line sets no
                // error of its own, so they would be stale.
                if (error == QSerialPort::ResourceError || error == QSerialPort::ReadError
                    || error == QSerialPort::WriteError)
                    OnPortLost();
            });
    }
}

void CloneSession::Start(CloneDirection direction, const MemoryImage& image, bool verify)
{
    if (m_port.isOpen()) {
        if (auto* serial = qobject_cast<QSerialPort*>(&m_port))
            serial->clear();
        m_port.readAll();
    }
    Apply(m_transfer.Start(direction, image, verify));
}

void CloneSession::DiscardInput()
{
    if (!m_port.isOpen())
        return;
    // The system's input queue as well as what the port object holds.
    if (auto* serial = qobject_cast<QSerialPort*>(&m_port))
        serial->clear(QSerialPort::Input);
    m_port.readAll();
}

void CloneSession::Cancel() { Apply(m_transfer.Cancel()); }

void CloneSession::OnReadyRead()
{
    const QByteArray data = m_port.readAll();
    if (!data.isEmpty())
        Apply(m_transfer.OnReceived(reinterpret_cast<const std::uint8_t*>(data.constData()),
            static_cast<std::size_t>(data.size())));
}

void CloneSession::OnPortLost()
{
    // A lost serial port reports its error from inside its own read or write
    // handling, and may report it repeatedly; it is closed once, afterwards.
    if (m_portLost)
        return;
    m_portLost = true;
    QMetaObject::invokeMethod(this, &CloneSession::ClosePortAfterLoss, Qt::QueuedConnection);
}

void CloneSession::ClosePortAfterLoss()
{
    if (m_port.isOpen())
        m_port.close();
    m_portLost = false;
    Apply(m_transfer.OnPortError({ ErrorCode::kClonePortStopped, {} }));
}

void CloneSession::Apply(const CloneActions& actions)
{
    CloneActions pending = actions;
    std::optional<CloneAction> outcome; // reported last, as its receiver may restart the session
    for (std::size_t i = 0; i < pending.size(); ++i) {
        const CloneAction action = pending[i];
        switch (action.kind) {
        case CloneAction::Kind::kDiscardInput:
            DiscardInput();
            break;
        case CloneAction::Kind::kSend: {
            const qint64 size = static_cast<qint64>(action.bytes.size());
            const bool sent = m_port.isOpen()
                && m_port.write(reinterpret_cast<const char*>(action.bytes.data()), size) == size;
            if (!sent) {
                const Error error { m_port.isOpen() ? ErrorCode::kClonePortCannotSend
                                                    : ErrorCode::kClonePortClosed,
                    {} };
                // The rest of this batch belonged to a request that never left.
                pending.resize(i + 1);
                const CloneActions failure = m_transfer.OnPortError(error);
                pending.insert(pending.end(), failure.begin(), failure.end());
            }
            break;
        }
        case CloneAction::Kind::kArmStepTimer:
            m_stepTimer.start(action.value);
            break;
        case CloneAction::Kind::kStopStepTimer:
            m_stepTimer.stop();
            break;
        case CloneAction::Kind::kArmFailureTimer:
            m_failureTimer.start(action.value);
            break;
        case CloneAction::Kind::kStopFailureTimer:
            m_failureTimer.stop();
            break;
        case CloneAction::Kind::kProgress:
            emit Progress(action.value);
            break;
        case CloneAction::Kind::kVerifying:
            emit Verifying();
            break;
        case CloneAction::Kind::kCompleted:
        case CloneAction::Kind::kFailed:
            outcome = action;
            break;
        }
    }
    if (!outcome)
        return;
    if (outcome->kind == CloneAction::Kind::kCompleted) {
        emit Completed();
    } else {
        emit Failed();
    }
}
