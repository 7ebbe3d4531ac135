#include "fleet_controls.h"

FleetControls ControlsOf(FleetStage stage, int chosenPorts, bool logNamed, bool audit)
{
    switch (stage) {
    case FleetStage::kChoosing:
        return { true, !audit, chosenPorts > 0 && logNamed, false, true };
    case FleetStage::kRunning:
        return {};
    case FleetStage::kBetweenRounds:
        return { false, false, false, true, true };
    }
    return {};
}
