/*
 * Checks the global image gbytE2prom. InitE2prom leaves every channel record erased to 0xFF and
 * sets fixed bytes elsewhere. E2promChanged reports any byte that differs from the snapshot that
 * InitE2prom and CopyE2prom leave behind.
 */
#include "core/e2prom.h"

#include <gtest/gtest.h>

TEST(E2prom, DefaultContentHasEmptyChannelsAndTheFixedRecords)
{
    InitE2prom();
    EXPECT_FALSE(E2promChanged());
    for (int channel = 1; channel <= kChannelCount; ++channel)
        for (int byte = 0; byte < 16; ++byte)
            ASSERT_EQ(gbytE2prom[RecordAddress(channel, byte)], 0xFF) << channel << ':' << byte;
    EXPECT_EQ(gbytE2prom[0x161], 0xFF);
    EXPECT_EQ(gbytE2prom[0x110], 0x00);
    EXPECT_EQ(gbytE2prom[0x11E], 0x0A);
    EXPECT_EQ(gbytE2prom[0x13A], 0x05);
    EXPECT_EQ(gbytE2prom[0x1BE], 0xF8);
    EXPECT_EQ(gbytE2prom[0x1FA], 0x00);
    EXPECT_EQ(gbytE2prom[0x170], 0xFF);
    EXPECT_EQ(gbytE2prom[0x171], 0x00);
    EXPECT_EQ(gbytE2prom[0xFFF], 0xFF);
}

TEST(E2prom, AnyChangedByteCountsUntilTheNextSnapshot)
{
    InitE2prom();
    // A single byte at the far end of the image is enough to count as a change.
    gbytE2prom[0xFFF] = 0x00;
    EXPECT_TRUE(E2promChanged());
    CopyE2prom();
    EXPECT_FALSE(E2promChanged());
}
