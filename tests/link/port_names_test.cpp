/*
 * Checks how serial device paths are ordered and how a colon-separated ZQ614_PORTS list maps
 * 1-based port numbers to paths and panel text.
 */
#include "link/port_names.h"

#include <QtGlobal>

#include <gtest/gtest.h>

namespace {

TEST(PortNames, UsbAdaptersComeFirstAndNumbersSortByValue)
{
    const QStringList ordered = OrderPortDevices({
        { "/dev/ttyS1", false },
        { "/dev/ttyUSB10", true },
        { "/dev/ttyS0", false },
        { "/dev/ttyUSB2", true },
        { "/dev/ttyACM0", true },
        { "/dev/ttyS10", false },
    });
    // Devices flagged true come first, and numeric suffixes compare by value, so ttyUSB2 precedes
    // ttyUSB10.
    EXPECT_EQ(ordered,
        (QStringList { "/dev/ttyACM0", "/dev/ttyUSB2", "/dev/ttyUSB10", "/dev/ttyS0", "/dev/ttyS1",
            "/dev/ttyS10" }));
}

#ifndef Q_OS_WIN
TEST(PortNames, TheEnvironmentListNamesPortsFromOne)
{
    // Empty entries are dropped, leaving two ports. Numbers outside 1 to 2 give an empty path, and
    // the panel text then shows no path.
    qputenv("ZQ614_PORTS", "/dev/ttyA::/dev/ttyB:");
    EXPECT_EQ(PortDevices(), (QStringList { "/dev/ttyA", "/dev/ttyB" }));
    EXPECT_EQ(PortDeviceName(2), "/dev/ttyB");
    EXPECT_EQ(PortDeviceName(3), "");
    EXPECT_EQ(PortDeviceName(0), "");
    EXPECT_EQ(PortPanelText("COM", 1), "COM1 (/dev/ttyA)");
    EXPECT_EQ(PortPanelText("COM", 20), "COM20");
    qunsetenv("ZQ614_PORTS");
}
#endif

} // namespace
