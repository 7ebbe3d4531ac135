#include "port_dialog.h"

#include "core/radio_profile.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "link/port_probe.h"
#include "link/serial_open.h"
#include "link/trial_read.h"
#include "session/port_checkup.h"
#include "ui/message_prompt.h"
#include "ui/title_width.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

namespace {

constexpr int kRowsPerColumn = 5;
// A device with its chip is shown no wider than this one; the tooltip has it
// whole.
constexpr char kWidestDevice[] = "ttyUSB10 · Silicon Labs CP210x";

QString Caption(int base, Language language)
{
    return QString::fromStdString(::Text(base, language));
}

// The device beside a choice, with its adapter's chip ("ttyUSB0 · WCH
// CH340"); the tooltip gives its path and the adapter's ids and serial
// number.
void ShowDevice(QLabel& label, const QString& device, const std::optional<UsbAdapter>& adapter,
    Language language)
{
    const QString text = DeviceWithChip(device, adapter);
    if (!adapter) {
        label.setText(text);
        label.setToolTip(device);
        return;
    }
    const QFontMetrics metrics = label.fontMetrics();
    label.setText(metrics.elidedText(
        text, Qt::ElideRight, metrics.horizontalAdvance(QString::fromUtf8(kWidestDevice))));
    const std::string adapterLine = AdapterLine(adapter, language);
    label.setToolTip(device + QLatin1Char('\n') + QString::fromStdString(adapterLine));
}

QString Lines(const std::vector<std::string>& lines)
{
    QStringList texts;
    for (const std::string& line : lines)
        texts.append(QString::fromStdString(line));
    return texts.join(QLatin1Char('\n'));
}

} // namespace

PortDialog::PortDialog(int port, Language language, QWidget* parent, AdapterLookup adapterOf)
    : QDialog(parent)
    , m_port(port)
    , m_language(language)
    , m_adapterOf(std::move(adapterOf))
{
    setObjectName(QStringLiteral("ComForm"));
    setWindowTitle(Caption(kTextCommunicationPort, language));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint
        | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint);
    setWindowIcon(QIcon());

    m_portBox = new QGroupBox(Caption(kTextCommunicationPort, language), this);
    m_portBox->setObjectName(QStringLiteral("fraPort"));
    auto* grid = new QGridLayout(m_portBox);
    const QStringList devices = PortDevices();
    for (int index = 0; index < kLastPort; ++index) {
        const int number = index + 1;
        // The blank before the number is the place of a sign: "COM 1".
        auto* choice = new QRadioButton(
            Caption(kTextPortPrefix, language) + QLatin1Char(' ') + QString::number(number),
            m_portBox);
        choice->setObjectName(QStringLiteral("optPort%1").arg(index));
        const QString device = PortDeviceName(devices, number);
        auto* label = new QLabel(m_portBox);
        label->setObjectName(QStringLiteral("lblDevice%1").arg(index));
        if (!device.isEmpty())
            ShowDevice(*label, device, m_adapterOf(device), language);
        label->setEnabled(false);
        const int row = index % kRowsPerColumn;
        const int column = 2 * (index / kRowsPerColumn);
        grid->addWidget(choice, row, column);
        grid->addWidget(label, row, column + 1);
        choice->setEnabled(ProbePort(device));
        m_choices[static_cast<std::size_t>(index)] = choice;
    }
    // The current port stays selected even when its probe failed.
    if (port >= kFirstPort && port <= kLastPort)
        m_choices[static_cast<std::size_t>(port - 1)]->setChecked(true);

    // Shown while a test runs.
    m_testLabel = new QLabel(this);
    m_testLabel->setObjectName(QStringLiteral("lblTest"));
    m_testProgress = new QProgressBar(this);
    m_testProgress->setObjectName(QStringLiteral("prgTest"));
    m_testProgress->setRange(0, kZq614.clone.blockCount);
    m_testProgress->setTextVisible(false);
    auto* testing = new QHBoxLayout;
    testing->addWidget(m_testLabel);
    testing->addWidget(m_testProgress, 1);
    m_testLabel->hide();
    m_testProgress->hide();

    m_okButton = new QPushButton(Caption(kTextOk, language), this);
    m_okButton->setObjectName(QStringLiteral("cmdOK"));
    m_okButton->setDefault(true);
    m_cancelButton = new QPushButton(Caption(kTextCancel, language), this);
    m_cancelButton->setObjectName(QStringLiteral("cmdCancel"));
    m_testButton = new QPushButton(Caption(kTextTestButton, language), this);
    m_testButton->setObjectName(QStringLiteral("cmdTest"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_okButton);
    buttons->addWidget(m_cancelButton);
    buttons->addWidget(m_testButton);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_portBox);
    layout->addLayout(testing);
    layout->addLayout(buttons);
    layout->addItem(TitleSpacer(windowTitle(), *layout));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(m_okButton, &QPushButton::clicked, this, &PortDialog::TakeChoice);
    connect(m_cancelButton, &QPushButton::clicked, this, &PortDialog::reject);
    connect(m_testButton, &QPushButton::clicked, this, &PortDialog::TestPort);
}

PortDialog::~PortDialog() = default;

void PortDialog::reject()
{
    if (!m_testing)
        QDialog::reject();
}

int PortDialog::SelectedPort() const
{
    for (int index = 0; index < kLastPort; ++index) {
        if (m_choices[static_cast<std::size_t>(index)]->isChecked())
            return index + 1;
    }
    return m_port;
}

void PortDialog::TakeChoice()
{
    m_port = SelectedPort();
    accept();
}

// The read runs on the event loop: the dialog takes no input meanwhile and
// shows how far it got.
void PortDialog::TestPort()
{
    const int number = SelectedPort();
    const QString device = PortDeviceName(number);
    ShowTesting(number);
    TrialRead trial;
    if (device.isEmpty())
        trial.openProblem = MissingDevice(number);
    else
        trial = RunTrialRead(
            device, kZq614, [this](int blocks) { m_testProgress->setValue(blocks); });
    EndTesting();

    CheckupFindings findings;
    findings.port = (device.isEmpty() ? QString::number(number) : device).toStdString();
    if (!device.isEmpty())
        findings.adapter = m_adapterOf(device);
    if (trial.openProblem.Failed())
        findings.openProblem = DescribePortProblem(trial.openProblem, m_language).toStdString();
    findings.blocksRead = trial.blocksRead;
    findings.seconds = trial.seconds;
    findings.enquiryReply = trial.enquiryReply;
    findings.failure = trial.failure;
    const CheckupReport report = ReportCheckup(findings, kZq614, m_language);
    MessageRequest message;
    message.icon = report.passed ? QMessageBox::Information : QMessageBox::Warning;
    message.title = kAppTitle;
    message.text = Lines(report.lines);
    AskUser(this, message);
}

void PortDialog::ShowTesting(int port)
{
    m_testing = true;
    m_portBox->setEnabled(false);
    m_okButton->setEnabled(false);
    m_cancelButton->setEnabled(false);
    m_testButton->setEnabled(false);
    m_testLabel->setText(
        QString::fromStdString(FormatText(kTextTestingPort, m_language, { std::to_string(port) })));
    m_testProgress->setValue(0);
    m_testLabel->show();
    m_testProgress->show();
}

void PortDialog::EndTesting()
{
    m_testLabel->hide();
    m_testProgress->hide();
    m_portBox->setEnabled(true);
    m_okButton->setEnabled(true);
    m_cancelButton->setEnabled(true);
    m_testButton->setEnabled(true);
    m_testing = false;
}
