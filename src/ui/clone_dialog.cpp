#include "clone_dialog.h"

#include "session/port_checkup.h"

#include "core/text_ids.h"
#include "core/texts.h"
#include "link/port_names.h"
#include "link/serial_open.h"
#include "ui/message_prompt.h"
#include "ui/title_width.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QFrame>
#include <QHBoxLayout>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Keeps the event loop running for `ms`, so that bytes can leave the port.
void ProcessEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

CloneDialog::CloneDialog(const CloneRequest& request, MemoryImage& image, QWidget* parent)
    : QDialog(parent)
    , m_image(image)
    , m_profile(request.profile)
    , m_portNumber(request.port)
    , m_preview(request.preview)
    , m_language(request.language)
    , m_session(m_port, request.profile)
    , m_flow(request.profile, request.direction, request.verify, request.preview != nullptr,
          request.language)
{
    setObjectName(QStringLiteral("frmClone"));
    setWindowTitle(QString::fromStdString(m_flow.Caption()));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(QIcon());

    m_okButton = new QPushButton(Text(kTextOk), this);
    m_okButton->setObjectName(QStringLiteral("cmdOK"));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(Text(kTextCancel), this);
    m_cancelButton->setObjectName(QStringLiteral("cmdCancel"));

    auto* strip = new QFrame(this);
    strip->setObjectName(QStringLiteral("Picture2"));
    strip->setFrameShape(QFrame::StyledPanel);
    m_progress = new QProgressBar(strip);
    m_progress->setObjectName(QStringLiteral("PrgValue"));
    // A verified transfer runs the bar through both passes.
    m_progress->setRange(0, m_flow.TotalBlocks());
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_progress->setFormat(Text(kTextVerifying));
    auto* stripLayout = new QHBoxLayout(strip);
    stripLayout->setContentsMargins(2, 2, 2, 2);
    stripLayout->addWidget(m_progress);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addStretch();
    layout->addWidget(strip);
    setFixedSize(std::max(444, TitleBarWidth(windowTitle())), 80);

    connect(m_okButton, &QPushButton::clicked, this, [this] { Carry(m_flow.OkChosen()); });
    connect(m_cancelButton, &QPushButton::clicked, this, &CloneDialog::reject);
    connect(&m_session, &CloneSession::Progress, this,
        [this](int blocks) { Carry(m_flow.Progress(blocks)); });
    connect(&m_session, &CloneSession::Verifying, this, [this] { Carry(m_flow.Verifying()); });
    connect(
        &m_session, &CloneSession::Completed, this, [this] { Carry(m_flow.TransferCompleted()); });
    connect(&m_session, &CloneSession::Failed, this,
        [this] { Carry(m_flow.TransferFailed(*m_session.LastFailure())); });
}

CloneDialog::~CloneDialog() = default;

QString CloneDialog::Text(int base) const
{
    return QString::fromStdString(::Text(base, m_language));
}

void CloneDialog::Carry(const CloneSteps& steps)
{
    for (const CloneStep& step : steps)
        Carry(step);
}

void CloneDialog::Carry(const CloneStep& step)
{
    switch (step.kind) {
    case CloneStep::Kind::kSetButtons:
        m_okButton->setEnabled(step.okEnabled);
        m_cancelButton->setEnabled(step.cancelEnabled);
        break;
    case CloneStep::Kind::kFocus:
        (step.focus == CloneStep::Focus::kOk ? m_okButton : m_cancelButton)->setFocus();
        break;
    case CloneStep::Kind::kOpenPort:
        Carry(OpenPort());
        break;
    case CloneStep::Kind::kShowPortProblem:
        ShowPortProblem();
        break;
    case CloneStep::Kind::kStartTransfer:
        m_progress->setValue(step.value);
        m_progress->setTextVisible(false);
        m_session.Start(step.direction, m_image, step.verify);
        break;
    case CloneStep::Kind::kShowProgress:
        m_progress->setValue(step.value);
        break;
    case CloneStep::Kind::kShowVerifying:
        m_progress->setTextVisible(true);
        break;
    case CloneStep::Kind::kTakeImage:
        CopyClonedRanges(m_profile.clone, m_session.Image(), m_image);
        break;
    case CloneStep::Kind::kKeepRadioImage:
        m_preview->keep(m_session.Image());
        break;
    case CloneStep::Kind::kConfirmWrite:
        Carry(m_flow.ConfirmAnswered(m_preview->confirm(m_session.Image())));
        break;
    case CloneStep::Kind::kClosePort:
        m_port.close();
        break;
    case CloneStep::Kind::kPause:
        ProcessEventsFor(step.value);
        break;
    case CloneStep::Kind::kAskRetry:
        Carry(m_flow.Answered(
            Ask(step, QMessageBox::Critical, QMessageBox::Retry | QMessageBox::Cancel)
            == QMessageBox::Retry));
        break;
    case CloneStep::Kind::kCancelTransfer:
        m_session.Cancel();
        break;
    case CloneStep::Kind::kReopenLostPort:
        Carry(ReopenLostPort(step.value));
        break;
    case CloneStep::Kind::kShowCompletion:
        Ask(step, QMessageBox::Information, QMessageBox::Ok);
        Carry(m_flow.CompletionShown());
        break;
    case CloneStep::Kind::kClose:
        m_completed = step.completed;
        done(step.completed ? QDialog::Accepted : QDialog::Rejected);
        break;
    }
}

QMessageBox::StandardButton CloneDialog::Ask(
    const CloneStep& step, QMessageBox::Icon icon, QMessageBox::StandardButtons buttons)
{
    MessageRequest message;
    message.icon = icon;
    message.title = QString::fromStdString(step.title);
    message.text = QString::fromStdString(step.text);
    message.buttons = buttons;
    return AskUser(this, message);
}

CloneSteps CloneDialog::OpenPort()
{
    m_device = PortDeviceName(m_portNumber);
    m_portProblem = m_device.isEmpty() ? MissingDevice(m_portNumber)
                                       : OpenSerialPort(m_port, m_device, CloneLine(m_profile));
    return m_portProblem.Failed() ? m_flow.PortFailed() : m_flow.PortOpened(Place());
}

CloneSteps CloneDialog::ReopenLostPort(int waitMs)
{
    if (!m_port.isOpen())
        m_portProblem = ReopenSerialPort(m_port, m_device, CloneLine(m_profile), waitMs);
    return m_port.isOpen() ? m_flow.PortOpened(Place()) : m_flow.PortFailed();
}

LinkPlace CloneDialog::Place() const
{
    return PlaceOf(m_device.toStdString(), PortAdapter(m_device));
}

void CloneDialog::ShowPortProblem()
{
    MessageRequest message;
    message.icon = QMessageBox::Critical;
    message.title = kAppTitle;
    message.text = DescribePortProblem(m_portProblem, m_language);
    AskUser(this, message);
}

void CloneDialog::reject() { Carry(m_flow.CloseAsked()); }

void CloneDialog::done(int result)
{
    if (m_port.isOpen())
        m_port.close();
    QDialog::done(result);
}

void CloneDialog::closeEvent(QCloseEvent* event)
{
    if (m_flow.MayClose())
        QDialog::closeEvent(event);
    else
        event->ignore();
}
