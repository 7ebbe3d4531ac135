#include "core/usb_chip.h"

#include <gtest/gtest.h>

TEST(UsbChipTest, NamesWellKnownCableChipsAndShowsTheIdsOfOthers)
{
    const struct {
        std::uint16_t vendor;
        std::uint16_t product;
        const char* name;
    } kCases[] = {
        { 0x1a86, 0x7523, "WCH CH340" },
        { 0x1a86, 0x5523, "WCH CH341" },
        { 0x1a86, 0x55d4, "WCH CH9102" },
        { 0x067b, 0x2303, "Prolific PL2303" },
        { 0x067b, 0x23a3, "Prolific PL2303GC" },
        { 0x067b, 0x23c3, "Prolific PL2303GT" },
        { 0x0403, 0x6001, "FTDI FT232" },
        { 0x0403, 0x6015, "FTDI FT-X (FT230X/FT231X)" },
        { 0x10c4, 0xea60, "Silicon Labs CP210x" },
        { 0x2341, 0x0043, "USB serial (2341:0043)" },
        { 0x1a86, 0x0001, "USB serial (1a86:0001)" },
    };
    for (const auto& test : kCases)
        EXPECT_EQ(UsbChipName(test.vendor, test.product), test.name);
    EXPECT_EQ(UsbIdsText(0x067b, 0xaaa3), "067b:aaa3");
    // Without a device name the adapter names the port: its ids once.
    EXPECT_EQ(UsbAdapterName(0x1a86, 0x7523), "WCH CH340 (1a86:7523)");
    EXPECT_EQ(UsbAdapterName(0x2341, 0x0043), "USB serial (2341:0043)");
}
