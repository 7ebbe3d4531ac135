#include "clone_dialog.h"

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
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kCompletionPauseMs = 20; // port closed -> completion message
constexpr int kQuestionPauseMs = 100; // failure -> question
constexpr int kCancelSettleMs = 30; // end byte after Cancel -> dialog closed
constexpr int kCloseDelayMs = 2; // completion message closed -> dialog closed

// Keeps the event loop running for `ms`, so the end byte can leave the port.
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
    , m_direction(request.direction)
    , m_portNumber(request.port)
    , m_verify(request.verify)
    , m_language(request.language)
    , m_session(m_port, request.profile)
{
    setObjectName(QStringLiteral("frmClone"));
    setWindowTitle(
        Text(m_direction == CloneDirection::kRead ? kTextReadCaption : kTextWriteCaption));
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
    const int passBlocks = m_session.PassBlocks();
    m_progress->setRange(0, m_verify ? 2 * passBlocks : passBlocks);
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

    connect(m_okButton, &QPushButton::clicked, this, &CloneDialog::StartTransfer);
    connect(m_cancelButton, &QPushButton::clicked, this, &CloneDialog::reject);
    connect(&m_session, &CloneSession::Progress, this, &CloneDialog::OnProgress);
    connect(
        &m_session, &CloneSession::Verifying, this, [this] { m_progress->setTextVisible(true); });
    connect(&m_session, &CloneSession::Completed, this, &CloneDialog::OnCompleted);
    connect(&m_session, &CloneSession::Failed, this, &CloneDialog::OnFailed);
}

CloneDialog::~CloneDialog() = default;

QString CloneDialog::Text(int base) const
{
    return QString::fromStdString(::Text(base, m_language));
}

void CloneDialog::StartTransfer()
{
    m_device = PortDeviceName(m_portNumber);
    const PortProblem problem = m_device.isEmpty() ? MissingDevice(m_portNumber)
                                                   : OpenSerialPort(m_port, m_device, kCloneLine);
    if (problem.Failed()) {
        // Nothing was sent; the user may choose OK again or Cancel.
        ShowPortError(problem);
        return;
    }
    m_okButton->setEnabled(false);
    m_cancelButton->setEnabled(false);
    m_finished = false;
    m_running = true;
    m_session.Start(m_direction, m_image, m_verify);
}

void CloneDialog::OnProgress(int blocks)
{
    m_progress->setValue(std::min(blocks, m_progress->maximum()));
}

void CloneDialog::OnCompleted()
{
    if (m_direction == CloneDirection::kRead)
        CopyClonedRanges(m_profile.clone, m_session.Image(), m_image);
    m_completed = true;
    m_port.close();
    QThread::msleep(kCompletionPauseMs);
    MessageRequest message;
    message.icon = QMessageBox::Information;
    message.text = Text(
        m_direction == CloneDirection::kRead ? kTextReadingCompleted : kTextWritingCompleted);
    AskUser(this, message);
    m_finished = true;
    QTimer::singleShot(kCloseDelayMs, this, [this] { done(QDialog::Accepted); });
}

void CloneDialog::OnFailed()
{
    // While the question is open the session ignores the radio: a late answer
    // cannot move the transfer on before the user has chosen.
    QThread::msleep(kQuestionPauseMs);
    // A port that went away (a pulled cable) may be back by now; if not, the
    // user may plug it in again before choosing Retry.
    if (!m_port.isOpen())
        OpenSerialPort(m_port, m_device, kCloneLine);
    MessageRequest question;
    question.icon = QMessageBox::Critical;
    question.title = Text(kTextError);
    question.text = Text(kTextCheckConnections);
    if (const std::optional<CloneDifference>& difference = m_session.Difference())
        question.text = DescribeDifference(*difference);
    question.buttons = QMessageBox::Retry | QMessageBox::Cancel;
    if (AskUser(this, question) != QMessageBox::Retry) {
        CancelAfterFailure();
        return;
    }
    if (!m_port.isOpen()) {
        const PortProblem problem = ReopenSerialPort(m_port, m_device, kCloneLine, kPortReturnMs);
        if (problem.Failed()) {
            ShowPortError(problem);
            Finish();
            return;
        }
    }
    m_progress->setValue(0);
    m_progress->setTextVisible(false);
    m_session.Start(m_direction, m_image, m_verify);
}

QString CloneDialog::DescribeDifference(const CloneDifference& difference) const
{
    const int text = m_direction == CloneDirection::kWrite ? kTextWriteDiffers : kTextReadDiffers;
    return QString::fromStdString(FormatText(text, m_language,
        { HexText(difference.found, 2), HexText(difference.address, 4),
            HexText(difference.expected, 2) }));
}

void CloneDialog::CancelAfterFailure()
{
    m_session.Cancel();
    ProcessEventsFor(kCancelSettleMs);
    m_finished = true;
    done(QDialog::Rejected);
}

void CloneDialog::Finish()
{
    // The transfer is over without completing: the dialog may be closed.
    m_session.Cancel();
    m_finished = true;
    m_cancelButton->setEnabled(true);
}

void CloneDialog::ShowPortError(const PortProblem& problem)
{
    MessageRequest message;
    message.icon = QMessageBox::Critical;
    message.title = kAppTitle;
    message.text = DescribePortProblem(problem, m_language);
    AskUser(this, message);
}

void CloneDialog::reject()
{
    if (MayClose())
        QDialog::reject();
}

void CloneDialog::done(int result)
{
    if (m_port.isOpen())
        m_port.close();
    QDialog::done(result);
}

void CloneDialog::closeEvent(QCloseEvent* event)
{
    if (MayClose())
        QDialog::closeEvent(event);
    else
        event->ignore();
}
