#include "fleet_port.h"

#include "core/radio_profile.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "files/atomic_write.h"
#include "files/data_file.h"
#include "link/port_names.h"
#include "link/serial_open.h"
#include "session/port_checkup.h"

#include <QDir>
#include <QFile>

#include <ctime>

FleetPort::FleetPort(Setup setup, const MemoryImage& programming, QObject* parent)
    : QObject(parent)
    , m_setup(std::move(setup))
    , m_programming(programming)
    , m_session(m_serial, kZq614)
{
    connect(&m_session, &CloneSession::Progress, this, [this](int blocks) {
        m_passBlocks = blocks;
        emit Progress();
    });
    connect(&m_session, &CloneSession::Completed, this, [this] {
        if (m_writing)
            Carry(m_unit->WriteEnded(std::nullopt));
        else
            Carry(m_unit->ReadEnded(std::nullopt, m_session.Image(), m_session.EnquiryReply()));
    });
    connect(&m_session, &CloneSession::Failed, this, [this] {
        if (m_writing)
            Carry(m_unit->WriteEnded(m_session.LastFailure()));
        else
            Carry(m_unit->ReadEnded(m_session.LastFailure(), {}, m_session.EnquiryReply()));
    });
}

int FleetPort::BlocksTotal() const
{
    const int pass = kZq614.clone.blockCount;
    return m_setup.options.audit ? pass : pass * (m_setup.options.verify ? 3 : 2);
}

void FleetPort::Start()
{
    m_clock.start();
    m_started = LocalTimeOf(std::time(nullptr));
    m_backup.clear();
    m_detail.clear();
    m_writing = false;
    m_blocksBefore = 0;
    m_passBlocks = 0;
    const QString device = QString::fromStdString(m_setup.device);
    m_unit.emplace(kZq614, m_programming, m_setup.options,
        PlaceOf(m_setup.device, PortAdapter(device)), m_setup.language);
    const PortProblem problem = OpenSerialPort(m_serial, device, CloneLine(kZq614));
    if (problem.Failed()) {
        End(DescribeOpenProblem(problem, m_setup.language).toStdString());
        return;
    }
    Carry(m_unit->Start());
}

void FleetPort::Carry(const FleetSteps& steps)
{
    for (const FleetStep& step : steps) {
        switch (step.kind) {
        case FleetStep::Kind::kRead:
            m_passBlocks = 0;
            m_session.Start(CloneDirection::kRead, DefaultImage());
            break;
        case FleetStep::Kind::kKeepBackup:
            KeepBackup(step.image);
            if (!m_detail.empty()) {
                // Without a backup the radio is not written.
                End(m_detail);
                return;
            }
            break;
        case FleetStep::Kind::kWrite:
            m_writing = true;
            m_blocksBefore = kZq614.clone.blockCount;
            m_passBlocks = 0;
            m_session.Start(CloneDirection::kWrite, step.image, step.verify);
            break;
        case FleetStep::Kind::kFinish:
            End();
            break;
        }
    }
}

void FleetPort::KeepBackup(const MemoryImage& radio)
{
    // Kept at once under the time and the port; the unit's number is added
    // when it ends.
    const std::string path
        = m_setup.backupFolder + '/' + FleetBackupName(m_started, m_setup.port, 0);
    MemoryImage image = DefaultImage();
    CopyClonedRanges(kZq614.clone, radio, image);
    const Result<void> written = ReplaceFileAtomically(path, EncodeDataFile(image));
    if (!written) {
        m_detail = FormatText(kTextFleetBackupFailed, m_setup.language,
            { ErrorText(written.Failure(), m_setup.language) });
        return;
    }
    m_backup = path;
}

void FleetPort::End(const std::string& detail)
{
    if (!detail.empty())
        m_detail = detail;
    if (m_session.IsActive())
        m_session.Cancel();
    if (m_serial.isOpen()) {
        m_serial.flush();
        m_serial.close();
    }
    emit Ended();
}

FleetLogEntry FleetPort::Finish(int unit)
{
    FleetLogEntry entry;
    entry.ended = LocalTimeOf(std::time(nullptr));
    entry.port = m_setup.port;
    entry.unit = unit;
    entry.report = m_unit->Report();
    if (!m_detail.empty()) {
        entry.report.result = FleetResult::kFailed;
        entry.report.detail = m_detail;
    }
    entry.seconds = static_cast<double>(m_clock.elapsed()) / 1000.0;
    if (!m_backup.empty()) {
        const std::string named
            = m_setup.backupFolder + '/' + FleetBackupName(m_started, m_setup.port, unit);
        entry.backup
            = QFile::rename(QString::fromStdString(m_backup), QString::fromStdString(named))
            ? named
            : m_backup;
    }
    return entry;
}
