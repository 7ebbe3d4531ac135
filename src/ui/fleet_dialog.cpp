#include "fleet_dialog.h"

#include "core/number_text.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "core/usb_chip.h"
#include "link/fleet_port.h"
#include "link/port_names.h"
#include "ui/document_paths.h"
#include "ui/fixed_dialog.h"
#include "ui/message_prompt.h"
#include "ui/ui_text.h"

#include <QCheckBox>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>
#include <array>
#include <ctime>

namespace {

enum Column { kUnit, kPort, kIdentity, kResult, kChanges, kSeconds, kDetail, kColumnCount };

constexpr std::array<int, kColumnCount> kColumnTexts = { kTextFleetUnit, kTextFleetPort,
    kTextFleetIdentity, kTextFleetResult, kTextFleetChanges, kTextFleetSeconds, kTextFleetDetail };

} // namespace

QString FleetDialog::Summary(const FleetTally& tally, bool audit, double seconds) const
{
    return QString::fromStdString(FleetSummary(tally, audit, seconds, m_request.language));
}

FleetRequest FleetRequestOf(const Document& document, const QString& lastFolder, Language language)
{
    const QFileInfo file(QDir::fromNativeSeparators(QString::fromStdString(document.FileName())));
    const QString folder
        = document.Origin() == DocumentOrigin::kFile ? file.absolutePath() : lastFolder;
    const QString log = QString::fromStdString(FleetLogName(LocalTimeOf(std::time(nullptr))));
    return { file.fileName(), document.Image(), QDir(folder).filePath(log), language };
}

FleetDialog::FleetDialog(FleetRequest request, QWidget* parent)
    : QDialog(parent)
    , m_request(std::move(request))
{
    setObjectName(QStringLiteral("frmFleet"));
    setWindowTitle(Text(kTextFleetTitle));
    setWindowFlags(kFixedDialogFlags);

    auto* programming
        = new QLabel(QString::fromStdString(FormatText(kTextFleetProgramming, m_request.language,
                         { m_request.documentName.toStdString() })),
            this);
    programming->setObjectName(QStringLiteral("lblProgramming"));

    auto* ports = new QGroupBox(Text(kTextFleetPorts), this);
    auto* portGrid = new QGridLayout(ports);
    AddPorts(*portGrid);

    m_verify = new QCheckBox(Text(kTextFleetVerify), this);
    m_verify->setObjectName(QStringLiteral("chkVerify"));
    m_verify->setChecked(true);
    m_audit = new QCheckBox(Text(kTextFleetAudit), this);
    m_audit->setObjectName(QStringLiteral("chkAudit"));
    auto* options = new QHBoxLayout;
    options->addWidget(m_verify);
    options->addWidget(m_audit);
    options->addStretch();

    auto* logLabel = new QLabel(Text(kTextFleetLog), this);
    m_logEdit = new QLineEdit(QDir::toNativeSeparators(m_request.logPath), this);
    m_logEdit->setObjectName(QStringLiteral("txtLog"));
    logLabel->setBuddy(m_logEdit);
    m_browse = new QPushButton(Text(kTextFleetBrowse), this);
    m_browse->setObjectName(QStringLiteral("cmdBrowse"));
    auto* logRow = new QHBoxLayout;
    logRow->addWidget(logLabel);
    logRow->addWidget(m_logEdit, 1);
    logRow->addWidget(m_browse);

    m_table = new QTableWidget(0, kColumnCount, this);
    m_table->setObjectName(QStringLiteral("tblUnits"));
    QStringList headers;
    for (const int text : kColumnTexts)
        headers << Text(text);
    m_table->setHorizontalHeaderLabels(headers);
    m_table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->horizontalHeader()->setStretchLastSection(true);

    m_status = new QLabel(this);
    m_status->setObjectName(QStringLiteral("lblStatus"));
    m_status->setWordWrap(true);
    if (m_choices.empty())
        m_status->setText(Text(kTextFleetNoPorts));

    m_start = new QPushButton(Text(kTextFleetStart), this);
    m_start->setObjectName(QStringLiteral("cmdStart"));
    m_start->setDefault(true);
    m_nextRound = new QPushButton(Text(kTextFleetNextRound), this);
    m_nextRound->setObjectName(QStringLiteral("cmdNextRound"));
    m_finish = new QPushButton(Text(kTextFleetFinish), this);
    m_finish->setObjectName(QStringLiteral("cmdFinish"));
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(m_start);
    buttons->addWidget(m_nextRound);
    buttons->addWidget(m_finish);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(programming);
    layout->addWidget(ports);
    layout->addLayout(options);
    layout->addLayout(logRow);
    layout->addWidget(m_table, 1);
    layout->addWidget(m_status);
    layout->addLayout(buttons);
    resize(760, 560);

    for (const PortChoice& port : m_choices)
        connect(port.choice, &QCheckBox::toggled, this, &FleetDialog::ShowControls);
    connect(m_audit, &QCheckBox::toggled, this, &FleetDialog::ShowControls);
    connect(m_logEdit, &QLineEdit::textChanged, this, &FleetDialog::ShowControls);
    connect(m_browse, &QPushButton::clicked, this, &FleetDialog::Browse);
    connect(m_start, &QPushButton::clicked, this, &FleetDialog::StartRun);
    connect(m_nextRound, &QPushButton::clicked, this, &FleetDialog::StartRound);
    connect(m_finish, &QPushButton::clicked, this, &FleetDialog::reject);
    ShowControls();
}

FleetDialog::~FleetDialog() = default;

// A row per port found: its choice, its device and chip, and its bar, shown
// once the port takes part in a run. USB adapters are chosen at first: the
// system's other serial ports are seldom a programming cable.
void FleetDialog::AddPorts(QGridLayout& grid)
{
    const QStringList devices = PortDevices();
    for (int number = kFirstPort; number <= kLastPort; ++number) {
        const QString device = PortDeviceName(devices, number);
        if (device.isEmpty())
            continue;
        const QString name = QStringLiteral("COM%1").arg(number);
        auto* choice = new QCheckBox(name, this);
        choice->setObjectName(QStringLiteral("chkPort%1").arg(number));
        choice->setChecked(PortAdapter(device).has_value());
        auto* deviceLabel = new QLabel(DeviceWithChip(device, PortAdapter(device)), this);
        deviceLabel->setToolTip(device);
        auto* bar = new QProgressBar(this);
        bar->setObjectName(QStringLiteral("prgPort%1").arg(number));
        bar->setTextVisible(false);
        bar->hide();
        const int row = grid.rowCount();
        grid.addWidget(choice, row, 0);
        grid.addWidget(deviceLabel, row, 1);
        grid.addWidget(bar, row, 2);
        m_choices.push_back({ name, device, choice, bar });
    }
    grid.setColumnStretch(2, 1);
}

// An existing log is added to, so the dialog does not ask before choosing one.
void FleetDialog::Browse()
{
    const QString path
        = QFileDialog::getSaveFileName(this, Text(kTextFleetTitle), m_logEdit->text(),
            QStringLiteral("CSV Files (*.csv)"), nullptr, QFileDialog::DontConfirmOverwrite);
    if (!path.isEmpty())
        m_logEdit->setText(QDir::toNativeSeparators(path));
}

// The backups' folder is made and the log opened (its header written when it
// is new) before any radio is touched.
void FleetDialog::StartRun()
{
    const QString log = QDir::fromNativeSeparators(m_logEdit->text().trimmed());
    const QString backups = QString::fromStdString(FleetBackupFolder(log.toStdString()));
    if (!QDir().mkpath(backups)) {
        Tell(QMessageBox::Critical,
            QString::fromStdString(FormatText(kTextFleetBackupFolderFailed, m_request.language,
                { QDir::toNativeSeparators(backups).toStdString() })));
        return;
    }
    const bool fresh = !QFile::exists(log);
    m_log.setFileName(log);
    if (!m_log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Text)
        || (fresh && !WriteLogLine(FleetLogHeader()))) {
        m_log.close();
        Tell(QMessageBox::Critical,
            QString::fromStdString(FormatText(kTextFleetLogFailed, m_request.language,
                { QDir::toNativeSeparators(log).toStdString() })));
        return;
    }
    const FleetUnit::Options options { m_audit->isChecked(), m_verify->isChecked() };
    for (const PortChoice& choice : m_choices) {
        if (!choice.choice->isChecked())
            continue;
        auto port = std::make_unique<FleetPort>(
            FleetPort::Setup { choice.name.toStdString(), choice.device.toStdString(), options,
                FileSystemName(backups), m_request.language },
            m_request.programming);
        FleetPort* raw = port.get();
        QProgressBar* bar = choice.bar;
        bar->show();
        connect(raw, &FleetPort::Progress, bar,
            [raw, bar] { bar->setValue(std::min(raw->BlocksDone(), raw->BlocksTotal())); });
        connect(raw, &FleetPort::Ended, this, [this, raw, bar] { UnitEnded(*raw, *bar); });
        m_ports.push_back(std::move(port));
        m_bars.push_back(bar);
    }
    m_clock.start();
    m_nextRound->setDefault(true);
    StartRound();
}

// Every port of the run at once. A port that cannot be opened ends its unit
// at once, within Start.
void FleetDialog::StartRound()
{
    ++m_round;
    m_stage = FleetStage::kRunning;
    m_running = static_cast<int>(m_ports.size());
    m_status->setText(QString::fromStdString(FormatText(kTextFleetRoundRunning, m_request.language,
        { std::to_string(m_round), std::to_string(m_ports.size()) })));
    ShowControls();
    for (std::size_t index = 0; index < m_ports.size(); ++index) {
        m_bars[index]->setRange(0, m_ports[index]->BlocksTotal());
        m_bars[index]->setValue(0);
    }
    for (const auto& port : m_ports)
        port->Start();
}

// A unit that needed no write ends early: its bar is filled then. A failed
// one keeps its bar where it stopped.
void FleetDialog::UnitEnded(FleetPort& port, QProgressBar& bar)
{
    const FleetLogEntry entry = port.Finish(++m_units);
    if (entry.report.result != FleetResult::kFailed)
        bar.setValue(bar.maximum());
    m_tally.Count(entry.report.result);
    if (!WriteLogLine(FleetLogLine(entry)))
        m_logLost = true;
    AddRow(entry);
    if (--m_running > 0)
        return;
    m_stage = FleetStage::kBetweenRounds;
    m_status->setText(QString::fromStdString(
        FormatText(kTextFleetRoundEnded, m_request.language, { std::to_string(m_round) })));
    ShowControls();
    if (m_logLost) {
        Tell(QMessageBox::Critical,
            QString::fromStdString(FormatText(kTextFleetLogLost, m_request.language,
                { QDir::toNativeSeparators(m_log.fileName()).toStdString() })));
        Finish();
    }
}

void FleetDialog::AddRow(const FleetLogEntry& entry)
{
    const FleetUnitReport& report = entry.report;
    const std::array<QString, kColumnCount> cells = { QString::number(entry.unit),
        QString::fromStdString(entry.port), QString::fromStdString(HexIdentity(report.identity)),
        QString::fromStdString(FleetResultText(report.result, m_request.language)),
        QString::number(report.changes), QString::fromStdString(SecondsText(entry.seconds)),
        QString::fromStdString(report.detail) };
    const int row = m_table->rowCount();
    m_table->insertRow(row);
    for (int column = 0; column < kColumnCount; ++column) {
        auto* item = new QTableWidgetItem(cells[static_cast<std::size_t>(column)]);
        if (column == kDetail)
            item->setToolTip(item->text());
        m_table->setItem(row, column, item);
    }
    m_table->scrollToBottom();
}

void FleetDialog::reject()
{
    if (ControlsOf(m_stage, 0, false, false).finish)
        Finish();
}

// Before the first round there is nothing to sum up.
void FleetDialog::Finish()
{
    if (m_stage == FleetStage::kChoosing) {
        QDialog::reject();
        return;
    }
    m_log.close();
    const double seconds = static_cast<double>(m_clock.elapsed()) / 1000.0;
    Tell(QMessageBox::Information, Summary(m_tally, m_audit->isChecked(), seconds));
    QDialog::accept();
}

void FleetDialog::ShowControls()
{
    const int chosen = static_cast<int>(std::count_if(m_choices.begin(), m_choices.end(),
        [](const PortChoice& port) { return port.choice->isChecked(); }));
    const FleetControls controls
        = ControlsOf(m_stage, chosen, !m_logEdit->text().trimmed().isEmpty(), m_audit->isChecked());
    for (const PortChoice& port : m_choices)
        port.choice->setEnabled(controls.choose);
    m_audit->setEnabled(controls.choose);
    m_verify->setEnabled(controls.verify);
    m_logEdit->setEnabled(controls.choose);
    m_browse->setEnabled(controls.choose);
    m_start->setEnabled(controls.start);
    m_nextRound->setEnabled(controls.nextRound);
    m_finish->setEnabled(controls.finish);
}

// A line of the log with its end, flushed so that the file holds every unit
// that has ended.
bool FleetDialog::WriteLogLine(const std::string& line)
{
    const QByteArray bytes = QByteArray::fromStdString(line + '\n');
    return m_log.write(bytes) == bytes.size() && m_log.flush();
}

void FleetDialog::Tell(QMessageBox::Icon icon, const QString& text)
{
    AskUser(this, { icon, kAppTitle, text, QMessageBox::Ok, QMessageBox::Ok });
}

QString FleetDialog::Text(int base) const { return QtText(base, m_request.language); }
