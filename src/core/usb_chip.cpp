#include "usb_chip.h"

#include <array>
#include <cstdio>

namespace {

struct UsbChip {
    std::uint16_t vendor;
    std::uint16_t product;
    const char* name;
};

// Sources, each named on its rows:
//   usb.ids   Debian's usb.ids package 2025.07.26-0+deb12u1 (the USB ID
//             Repository, http://www.linux-usb.org/usb-ids.html):
//             1a86 "QinHeng Electronics", 067b "Prolific Technology, Inc.",
//             0403 "Future Technology Devices International, Ltd",
//             10c4 "Silicon Labs".
//   pl2303.h  Linux, drivers/usb/serial/pl2303.h: PL2303_PRODUCT_ID_GC ... _GS.
//   ftdi_sio  Linux, drivers/usb/serial/ftdi_sio_ids.h: FTDI_FTX_PID 0x6015
//             "FT-X series (FT201X, FT230X, FT231X, etc)".
//   ch343.c   WCH's own driver (github.com/WCHSoftGroup/ch343ser_linux,
//             driver/ch343.c, ch343_configure): 0x55D4 is the CH9102. Its
//             header names the maker WCH (Nanjing Qinheng Microelectronics).
constexpr std::array<UsbChip, 21> kChips { {
    { 0x1a86, 0x7522, "WCH CH340" }, // usb.ids "CH340 serial converter"
    { 0x1a86, 0x7523, "WCH CH340" }, // usb.ids "CH340 serial converter"
    { 0x1a86, 0x7584, "WCH CH340S" }, // usb.ids "CH340S"
    { 0x1a86, 0x5523, "WCH CH341" }, // usb.ids "CH341 in serial mode"
    { 0x1a86, 0x55d4, "WCH CH9102" }, // ch343.c
    { 0x067b, 0x2303, "Prolific PL2303" }, // usb.ids "PL2303 Serial Port"
    { 0x067b, 0x04bb, "Prolific PL2303" }, // usb.ids "PL2303 Serial (IODATA USB-RSAQ2)"
    { 0x067b, 0xaaa2, "Prolific PL2303" }, // usb.ids "PL2303 Serial Adapter (IODATA USB-RSAQ3)"
    { 0x067b, 0xaaa3, "Prolific PL2303x" }, // usb.ids "PL2303x Serial Adapter"
    { 0x067b, 0x23a3, "Prolific PL2303GC" }, // pl2303.h
    { 0x067b, 0x23b3, "Prolific PL2303GB" }, // pl2303.h
    { 0x067b, 0x23c3, "Prolific PL2303GT" }, // pl2303.h
    { 0x067b, 0x23d3, "Prolific PL2303GL" }, // pl2303.h
    { 0x067b, 0x23e3, "Prolific PL2303GE" }, // pl2303.h
    { 0x067b, 0x23f3, "Prolific PL2303GS" }, // pl2303.h
    { 0x0403, 0x6001, "FTDI FT232" }, // usb.ids "FT232 Serial (UART) IC" (FT232R, FT232BM)
    { 0x0403, 0x6015, "FTDI FT-X (FT230X/FT231X)" }, // ftdi_sio
    { 0x10c4, 0xea60, "Silicon Labs CP210x" }, // usb.ids "CP210x UART Bridge"
    { 0x10c4, 0xea63, "Silicon Labs CP210x" }, // usb.ids "CP210x UART Bridge"
    { 0x10c4, 0xea70, "Silicon Labs CP2105" }, // usb.ids "CP2105 Dual UART Bridge"
    { 0x10c4, 0xea71, "Silicon Labs CP2108" }, // usb.ids "CP2108 Quad UART Bridge"
} };

const UsbChip* FindChip(std::uint16_t vendor, std::uint16_t product)
{
    for (const UsbChip& chip : kChips) {
        if (chip.vendor == vendor && chip.product == product)
            return &chip;
    }
    return nullptr;
}

} // namespace

std::string UsbIdText(std::uint16_t id)
{
    char text[5];
    std::snprintf(text, sizeof text, "%04x", static_cast<unsigned>(id));
    return text;
}

std::string UsbIdsText(std::uint16_t vendor, std::uint16_t product)
{
    return UsbIdText(vendor) + ':' + UsbIdText(product);
}

std::string UsbChipName(std::uint16_t vendor, std::uint16_t product)
{
    const UsbChip* chip = FindChip(vendor, product);
    return chip ? chip->name : "USB serial (" + UsbIdsText(vendor, product) + ")";
}

std::string UsbAdapterName(std::uint16_t vendor, std::uint16_t product)
{
    const UsbChip* chip = FindChip(vendor, product);
    return chip ? std::string(chip->name) + " (" + UsbIdsText(vendor, product) + ")"
                : UsbChipName(vendor, product);
}
