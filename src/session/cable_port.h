// Which port the programming cable is on now. The window remembers the USB
// identity of the port the user chose; when the system gives the cable
// another device (ttyUSB0 became ttyUSB1, or a cable with a serial number
// went into another socket), the transfer follows it to its new port.
#pragma once

#include "core/usb_chip.h"

#include <string>
#include <vector>

// A USB serial adapter as one cable: its ids and serial number, and the
// system's path of the USB socket it is plugged into, where it gives one.
struct CableIdentity {
    UsbAdapter adapter;
    std::string usbPath;
};

// A port (1-20) whose device is a USB serial adapter.
struct PresentCable {
    int port = 0;
    CableIdentity identity;
};

// The port to use for `cable`, remembered for port `chosen`: `chosen` while
// its device is that cable, otherwise the one other port whose device is.
// A cable is known by its serial number, or by its socket where it has none;
// with neither, or when several ports hold a match, or none does, `chosen`.
int PortOfCable(const CableIdentity& cable, int chosen, const std::vector<PresentCable>& present);
