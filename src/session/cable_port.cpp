#include "cable_port.h"

namespace {

bool SameCable(const CableIdentity& cable, const CableIdentity& other)
{
    if (cable.adapter.vendor != other.adapter.vendor
        || cable.adapter.product != other.adapter.product)
        return false;
    if (!cable.adapter.serial.empty())
        return cable.adapter.serial == other.adapter.serial;
    return !cable.usbPath.empty() && cable.usbPath == other.usbPath;
}

} // namespace

int PortOfCable(const CableIdentity& cable, int chosen, const std::vector<PresentCable>& present)
{
    int found = 0;
    int matches = 0;
    for (const PresentCable& candidate : present) {
        if (!SameCable(cable, candidate.identity))
            continue;
        if (candidate.port == chosen)
            return chosen;
        found = candidate.port;
        ++matches;
    }
    return matches == 1 ? found : chosen;
}
