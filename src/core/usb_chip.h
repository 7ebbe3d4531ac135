// The chip of a USB serial adapter, named by its USB vendor and product ids:
// programming cables carry one of a few bridge chips, and naming it tells the
// user which port is the cable's and which driver it needs.
#pragma once

#include <cstdint>
#include <string>

// A USB serial adapter as the system describes it.
struct UsbAdapter {
    std::uint16_t vendor = 0;
    std::uint16_t product = 0;
    std::string serial; // empty where the system gives none
};

// The name of the adapter's chip, "WCH CH340", or "USB serial (vvvv:pppp)"
// for ids the table does not hold.
std::string UsbChipName(std::uint16_t vendor, std::uint16_t product);

// The adapter by its chip and ids, "WCH CH340 (1a86:7523)", or
// "USB serial (vvvv:pppp)" for ids the table does not hold: the name of a
// port that has no device name of its own (the browser's).
std::string UsbAdapterName(std::uint16_t vendor, std::uint16_t product);

// The ids as "1a86:7523"; each as four lower-case hex digits.
std::string UsbIdText(std::uint16_t id);
std::string UsbIdsText(std::uint16_t vendor, std::uint16_t product);
