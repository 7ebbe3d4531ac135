// What the window's fleet dialog lets the user do at each stage of a run:
// the ports and options are chosen before the first round and stay for the
// whole run, as its log and summary cover every round; while a round runs
// nothing can be pressed and the dialog stays open.
#pragma once

enum class FleetStage {
    kChoosing, // no round yet
    kRunning, // a round is running
    kBetweenRounds,
};

struct FleetControls {
    bool choose = false; // the ports, the options and the log
    bool verify = false; // Verify, which an audit does not use
    bool start = false;
    bool nextRound = false;
    bool finish = false; // Finish, also closing the dialog
};

// Start needs a port chosen and a log named.
FleetControls ControlsOf(FleetStage stage, int chosenPorts, bool logNamed, bool audit);
