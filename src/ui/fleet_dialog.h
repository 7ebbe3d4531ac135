// Transfer ▸ Program Many Radios: the document's image programmed into many
// radios, one per cable, round after round, by the rules of `zq614 fleet`.
// Each chosen port runs a unit per round (its radio read and kept as a
// backup, compared, written only when it differs, verified); every unit that
// ends gets a row in the table and a line in the log, written and flushed at
// once. Finish, or closing the dialog between rounds, ends the run with its
// summary; while a round runs the dialog stays open.
#pragma once

#include "core/document.h"
#include "core/language.h"
#include "core/memory_image.h"
#include "session/fleet_controls.h"
#include "session/fleet_log.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QMessageBox>

#include <memory>
#include <vector>

class FleetPort;
class QCheckBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QTableWidget;

struct FleetRequest {
    QString documentName; // as the dialog shows it
    MemoryImage programming;
    QString logPath; // proposed
    Language language = Language::kEnglish;
};

// The request for `document`: its image as shown, and a log named after the
// time in the document's folder, or in `lastFolder` while it has no file.
FleetRequest FleetRequestOf(const Document& document, const QString& lastFolder, Language language);

class FleetDialog : public QDialog {
    Q_OBJECT
public:
    explicit FleetDialog(FleetRequest request, QWidget* parent = nullptr);
    ~FleetDialog() override;

    // The log of the run; empty while no round has started.
    QString LogPath() const
    {
        return m_stage == FleetStage::kChoosing ? QString() : m_log.fileName();
    }

    // Refused while a round runs; otherwise Finish.
    void reject() override;

private:
    struct PortChoice {
        QString name; // as the table and the log name it
        QString device;
        QCheckBox* choice;
        QProgressBar* bar;
    };

    void AddPorts(QGridLayout& grid);
    void Browse();
    void StartRun();
    void StartRound();
    void UnitEnded(FleetPort& port, QProgressBar& bar);
    void AddRow(const FleetLogEntry& entry);
    void Finish();
    void ShowControls();
    bool WriteLogLine(const std::string& line);
    // FleetSummary in the dialog's language.
    QString Summary(const FleetTally& tally, bool audit, double seconds) const;
    void Tell(QMessageBox::Icon icon, const QString& text);
    QString Text(int base) const;

    const FleetRequest m_request;
    std::vector<PortChoice> m_choices;
    QCheckBox* m_verify = nullptr;
    QCheckBox* m_audit = nullptr;
    QLineEdit* m_logEdit = nullptr;
    QPushButton* m_browse = nullptr;
    QTableWidget* m_table = nullptr;
    QLabel* m_status = nullptr;
    QPushButton* m_start = nullptr;
    QPushButton* m_nextRound = nullptr;
    QPushButton* m_finish = nullptr;

    FleetStage m_stage = FleetStage::kChoosing;
    // The run: its ports with their bars, the log, the tally and the clock.
    std::vector<std::unique_ptr<FleetPort>> m_ports;
    std::vector<QProgressBar*> m_bars;
    QFile m_log;
    bool m_logLost = false;
    FleetTally m_tally;
    int m_units = 0;
    int m_running = 0;
    int m_round = 0;
    QElapsedTimer m_clock;
};
