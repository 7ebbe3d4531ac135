#include "session/cable_port.h"

#include <gtest/gtest.h>

namespace {

// Two sockets of one hub, as Linux names their USB interfaces.
const std::string kSocketA = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.0";
const std::string kSocketB = "/sys/devices/pci0000:00/0000:00:14.0/usb1/1-3/1-3:1.0";

const CableIdentity kCh340InA { { 0x1a86, 0x7523, "" }, kSocketA };
const CableIdentity kCh340InB { { 0x1a86, 0x7523, "" }, kSocketB };
const CableIdentity kFtdiInA { { 0x0403, 0x6001, "A50285BI" }, kSocketA };
const CableIdentity kFtdiInB { { 0x0403, 0x6001, "A50285BI" }, kSocketB };
const CableIdentity kOtherFtdiInB { { 0x0403, 0x6001, "FT9XQ2K1" }, kSocketB };
// Clones of one chip often share one serial number.
const CableIdentity kCp210xInA { { 0x10c4, 0xea60, "0001" }, kSocketA };
const CableIdentity kCp210xInB { { 0x10c4, 0xea60, "0001" }, kSocketB };
// Neither a serial number nor a socket: no way to tell two such cables apart.
const CableIdentity kBareCh340 { { 0x1a86, 0x7523, "" }, "" };

} // namespace

TEST(CablePortTest, FollowsTheCableOnlyWhereItIsTheOneMatch)
{
    const struct {
        const char* name;
        CableIdentity cable;
        int chosen;
        std::vector<PresentCable> present;
        int port;
    } kCases[] = {
        { "still on its port", kCh340InA, 1, { { 1, kCh340InA }, { 2, kFtdiInB } }, 1 },
        { "renumbered in its socket", kCh340InA, 1, { { 1, kFtdiInB }, { 2, kCh340InA } }, 2 },
        { "gone", kCh340InA, 2, { { 1, kFtdiInB } }, 2 },
        { "nothing present", kCh340InA, 3, {}, 3 },
        { "into another socket, with a serial number", kFtdiInA, 1, { { 3, kFtdiInB } }, 3 },
        { "into another socket, without one", kCh340InA, 1, { { 2, kCh340InB } }, 1 },
        { "the same chip with another serial number", kFtdiInA, 1, { { 2, kOtherFtdiInB } }, 1 },
        { "a shared serial number on two other ports", kCp210xInA, 3,
            { { 1, kCp210xInA }, { 2, kCp210xInB } }, 3 },
        { "a shared serial number, one of them on its port", kCp210xInA, 2,
            { { 1, kCp210xInB }, { 2, kCp210xInA } }, 2 },
        { "neither serial number nor socket", kBareCh340, 1, { { 2, kBareCh340 } }, 1 },
    };
    for (const auto& c : kCases)
        EXPECT_EQ(PortOfCable(c.cable, c.chosen, c.present), c.port) << c.name;
}
