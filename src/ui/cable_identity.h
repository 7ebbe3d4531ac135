// The USB identity of the cables on the serial ports, as the system gives
// it: what the window remembers of the port chosen and looks for before a
// transfer (see session/cable_port.h).
#pragma once

#include "session/cable_port.h"

#include <QString>

#include <optional>
#include <vector>

// The cable behind `device`; nothing for a device that is no USB adapter.
std::optional<CableIdentity> CableIdentityOf(const QString& device);

// The ports 1-20 whose devices are USB adapters, with their identities.
std::vector<PresentCable> PresentCables();
