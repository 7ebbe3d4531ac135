// One cable of a fleet round: opens its port, runs one unit (session's
// FleetUnit) over it with a CloneSession, keeps the radio's memory as a
// backup at once, and closes the port when the unit ends. The command line
// and the window drive their rounds with it.
#pragma once

#include "core/memory_image.h"
#include "link/clone_session.h"
#include "session/fleet_log.h"
#include "session/fleet_unit.h"

#include <QElapsedTimer>
#include <QObject>
#include <QSerialPort>

#include <functional>
#include <optional>
#include <string>

class FleetPort : public QObject {
    Q_OBJECT
public:
    struct Setup {
        std::string port; // as the user named it
        std::string device;
        FleetUnit::Options options;
        std::string backupFolder; // where the radios' memories are kept
        Language language = Language::kEnglish; // of the failures' words
    };

    // `programming` must outlive the port.
    FleetPort(Setup setup, const MemoryImage& programming, QObject* parent = nullptr);

    // Starts a unit: opens the port and reads the radio.
    void Start();

    const Setup& Settings() const { return m_setup; }
    // The blocks of all passes so far, and how many the unit may take.
    int BlocksDone() const { return m_blocksBefore + m_passBlocks; }
    int BlocksTotal() const;

    // The unit that ended: its number is given here, its backup renamed to
    // carry it; returns the log's entry.
    FleetLogEntry Finish(int unit);

signals:
    void Progress();
    // The unit has ended; call Finish.
    void Ended();

private:
    void Carry(const FleetSteps& steps);
    void KeepBackup(const MemoryImage& radio);
    void End(const std::string& detail = {});

    Setup m_setup;
    const MemoryImage& m_programming;
    QSerialPort m_serial;
    CloneSession m_session;
    std::optional<FleetUnit> m_unit;
    bool m_writing = false;
    int m_blocksBefore = 0;
    int m_passBlocks = 0;
    QElapsedTimer m_clock;
    LocalTime m_started;
    std::string m_backup; // the backup's path as kept, before the unit has its number
    std::string m_detail; // a problem of the port or the backup, in place of the unit's
};
