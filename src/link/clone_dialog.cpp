#include "frm_clone.h"

#include "core/app_state.h"
#include "core/text_ids.h"
#include "core/text_table.h"
#include "link/message_prompt.h"
#include "link/port_names.h"
#include "link/serial_open.h"
#include "link/title_width.h"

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

constexpr int kCaptionRead = 1246;
constexpr int kCaptionWrite = 1247;
constexpr int kCaptionOk = 1156;
constexpr int kCaptionCancel = 1157;

constexpr int kCompletionPauseMs = 20; // port closed -> completion message
constexpr int kQuestionPauseMs = 100; // failure -> question
constexpr int kCancelSettleMs = 30; // end byte after Cancel -> dialog closed
constexpr int kCloseDelayMs = 2; // completion message closed -> dialog closed

QString Text(int base) { return QString::fromStdString(GetText(base)); }

bool Chinese() { return gbytLanguage == kChinese; }

// Keeps the event loop running for `ms`, so the end byte can leave the port.
void ProcessEventsFor(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace

frmClone::frmClone(E2prom& image, bool verify, QWidget* parent)
    : QDialog(parent)
    , m_image(image)
    , m_direction(gbytCloneMode == kCloneRead ? CloneDirection::kRead : CloneDirection::kWrite)
    , m_verify(verify)
{
    setObjectName(QStringLiteral("frmClone"));
    setWindowTitle(Text(m_direction == CloneDirection::kRead ? kCaptionRead : kCaptionWrite));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(QIcon());

    cmdOK = new QPushButton(Text(kCaptionOk), this);
    cmdOK->setObjectName(QStringLiteral("cmdOK"));
    cmdOK->setDefault(true);
    cmdCancel = new QPushButton(Text(kCaptionCancel), this);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));

    auto* Picture2 = new QFrame(this);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setFrameShape(QFrame::StyledPanel);
    PrgValue = new QProgressBar(Picture2);
    PrgValue->setObjectName(QStringLiteral("PrgValue"));
    // A verified transfer runs the bar through both passes.
    PrgValue->setRange(0, verify ? 2 * kCloneBlockCount : kCloneBlockCount);
    PrgValue->setValue(0);
    PrgValue->setTextVisible(false);
    PrgValue->setFormat(Text(kTextVerifying));
    auto* strip = new QHBoxLayout(Picture2);
    strip->setContentsMargins(2, 2, 2, 2);
    strip->addWidget(PrgValue);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(cmdOK);
    buttons->addWidget(cmdCancel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(buttons);
    layout->addStretch();
    layout->addWidget(Picture2);
    setFixedSize(std::max(444, TitleBarWidth(windowTitle())), 80);

    connect(cmdOK, &QPushButton::clicked, this, &frmClone::cmdOK_Click);
    connect(cmdCancel, &QPushButton::clicked, this, &frmClone::reject);
    connect(&m_session, &CloneSession::Progress, this, &frmClone::OnProgress);
    connect(&m_session, &CloneSession::Verifying, this, [this] { PrgValue->setTextVisible(true); });
    connect(&m_session, &CloneSession::Completed, this, &frmClone::OnCompleted);
    connect(&m_session, &CloneSession::Failed, this, &frmClone::OnFailed);
}

frmClone::~frmClone() = default;

void frmClone::cmdOK_Click()
{
    m_device = PortDeviceName(gbytCommPort);
    const PortProblem problem = m_device.isEmpty() ? MissingDevice(gbytCommPort)
                                                   : OpenSerialPort(MSComm1, m_device, kCloneLine);
    if (problem.Failed()) {
        // Nothing was sent; the user may choose OK again or Cancel.
        ShowPortError(problem);
        return;
    }
    cmdOK->setEnabled(false);
    cmdCancel->setEnabled(false);
    mblnFinished = false;
    mblnRunning = true;
    m_session.Start(m_direction, m_image, m_verify);
}

void frmClone::OnProgress(int blocks) { PrgValue->setValue(std::min(blocks, PrgValue->maximum())); }

void frmClone::OnCompleted()
{
    gbytCloneMode = kCloneDone;
    if (m_direction == CloneDirection::kRead)
        CopyClonedRanges(m_session.Image(), m_image);
    m_completed = true;
    MSComm1.close();
    QThread::msleep(kCompletionPauseMs);
    const bool read = m_direction == CloneDirection::kRead;
    MessageRequest message;
    message.icon = QMessageBox::Information;
    if (read)
        message.text = Chinese() ? QStringLiteral("读取完毕") : QStringLiteral("Reading Completed");
    else
        message.text = Chinese() ? QStringLiteral("写入完毕") : QStringLiteral("Writing Completed");
    AskUser(this, message);
    mblnFinished = true;
    QTimer::singleShot(kCloseDelayMs, this, [this] { done(QDialog::Accepted); });
}

void frmClone::OnFailed()
{
    // While the question is open the session ignores the radio: a late answer
    // cannot move the transfer on before the user has chosen.
    QThread::msleep(kQuestionPauseMs);
    // A port that went away (a pulled cable) may be back by now; if not, the
    // user may plug it in again before choosing Retry.
    if (!MSComm1.isOpen())
        OpenSerialPort(MSComm1, m_device, kCloneLine);
    MessageRequest question;
    question.icon = QMessageBox::Critical;
    question.title = Chinese() ? QStringLiteral("错误") : QStringLiteral("Error");
    question.text = Chinese()
        ? QStringLiteral("检查所有连接及通信端口设置。")
        : QStringLiteral("please check all connections and communication port settings.");
    if (const std::optional<CloneDifference>& difference = m_session.Difference())
        question.text = DescribeDifference(*difference);
    question.buttons = QMessageBox::Retry | QMessageBox::Cancel;
    if (AskUser(this, question) != QMessageBox::Retry) {
        CancelAfterFailure();
        return;
    }
    if (!MSComm1.isOpen()) {
        const PortProblem problem = ReopenSerialPort(MSComm1, m_device, kCloneLine, kPortReturnMs);
        if (problem.Failed()) {
            ShowPortError(problem);
            Finish();
            return;
        }
    }
    PrgValue->setValue(0);
    PrgValue->setTextVisible(false);
    m_session.Start(m_direction, m_image, m_verify);
}

QString frmClone::DescribeDifference(const CloneDifference& difference) const
{
    const int text = m_direction == CloneDirection::kWrite ? kTextWriteDiffers : kTextReadDiffers;
    return QString::fromStdString(FormatText(text,
        { HexText(difference.found, 2), HexText(difference.address, 4),
            HexText(difference.expected, 2) }));
}

void frmClone::CancelAfterFailure()
{
    m_session.Cancel();
    ProcessEventsFor(kCancelSettleMs);
    mblnFinished = true;
    done(QDialog::Rejected);
}

void frmClone::Finish()
{
    // The transfer is over without completing: the dialog may be closed.
    m_session.Cancel();
    mblnFinished = true;
    cmdCancel->setEnabled(true);
}

void frmClone::ShowPortError(const PortProblem& problem)
{
    MessageRequest message;
    message.icon = QMessageBox::Critical;
    message.title = kAppTitle;
    message.text = DescribePortProblem(problem, gbytLanguage);
    AskUser(this, message);
}

void frmClone::reject()
{
    if (MayClose())
        QDialog::reject();
}

void frmClone::done(int result)
{
    if (MSComm1.isOpen())
        MSComm1.close();
    QDialog::done(result);
}

void frmClone::closeEvent(QCloseEvent* event)
{
    if (MayClose())
        QDialog::closeEvent(event);
    else
        event->ignore();
}
