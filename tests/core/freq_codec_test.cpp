/*
 * Checks the text-based frequency codec. RoundFreq reads a count of 10 Hz units and snaps it to
 * the nearer 5 kHz or 6.25 kHz point inside the 400–470 MHz band set up by InitBand. GetFreq reads
 * a record's four-byte packed-BCD field, which is stored with the lowest digit pair first, and
 * SetFreq writes one back.
 */
#include "core/app_state.h"
#include "core/freq_codec.h"

#include <gtest/gtest.h>

namespace {

struct RoundCase {
    const char* count;
    const char* shown;
};

class RoundFreqTest : public testing::TestWithParam<RoundCase> { };

TEST_P(RoundFreqTest, SnapsToTheNearerRasterWithinTheBand)
{
    // RoundFreq depends on the band that InitBand sets, so the band is set up again for every
    // case.
    InitBand();
    EXPECT_EQ(RoundFreq(GetParam().count), GetParam().shown) << GetParam().count;
}

// Text that does not read as a number, and also nan and inf, lands on the lower edge 400.00000.
// Values that overflow upwards, such as 1e999 or 82E97987, land on the upper edge. "43900312.5"
// snaps to 439.00500 because it is 187.5 units from that point and 312.5 from 439.00000.
INSTANTIATE_TEST_SUITE_P(Cases, RoundFreqTest,
    testing::Values(RoundCase { "43912500", "439.12500" }, RoundCase { "43900625", "439.00625" },
        RoundCase { "43900600", "439.00625" }, // 6.25 kHz point 25 units away, 5 kHz 100
        RoundCase { "43900250", "439.00500" }, // equal distance: the 5 kHz point wins
        RoundCase { "47000000", "470.00000" }, RoundCase { "47000001", "470.00000" },
        RoundCase { "46999900", "470.00000" }, RoundCase { "39999999", "400.00000" },
        RoundCase { "40000000", "400.00000" }, RoundCase { "3000000000", "470.00000" },
        RoundCase { "1e300", "470.00000" }, RoundCase { "4.39125E7", "439.12500" },
        RoundCase { "43900312.5", "439.00500" }, RoundCase { "-5", "400.00000" },
        RoundCase { "", "400.00000" }, RoundCase { "abc", "400.00000" },
        RoundCase { "4391250x", "400.00000" },
        RoundCase { "1e999", "470.00000" }, // beyond a double: still above the band
        RoundCase { "82E97987", "470.00000" }, RoundCase { "-1e999", "400.00000" },
        RoundCase { "nan", "400.00000" }, RoundCase { "inf", "400.00000" }));

struct FieldCase {
    std::array<std::uint8_t, 4> bytes; // in address order
    const char* shown;
};

class GetFreqTest : public testing::TestWithParam<FieldCase> { };

TEST_P(GetFreqTest, ReadsPackedBcd)
{
    E2prom image;
    image.fill(0xFF);
    std::copy(
        GetParam().bytes.begin(), GetParam().bytes.end(), image.begin() + RecordAddress(2, 4));
    // The Tx field is bytes 4 to 7 of channel 2's record. The Rx field, bytes 0 to 3, stays erased
    // and reads as empty text.
    EXPECT_EQ(GetFreq(image, 2, "Tx"), GetParam().shown);
    EXPECT_EQ(GetFreq(image, 2, "Rx"), "");
}

// Bytes are reversed into a digit string, so 00 25 91 43 reads as 43912500, which is 439.12500. A
// field that is fully erased, or erased in its top byte only, reads as empty.
INSTANTIATE_TEST_SUITE_P(Cases, GetFreqTest,
    testing::Values(FieldCase { { 0x00, 0x25, 0x91, 0x43 }, "439.12500" },
        FieldCase { { 0xFF, 0xFF, 0xFF, 0xFF }, "" }, FieldCase { { 0x00, 0x00, 0x00, 0xFF }, "" },
        FieldCase { { 0x00, 0x00, 0x00, 0x00 }, "400.00000" },
        FieldCase { { 0x00, 0x00, 0x00, 0x48 }, "470.00000" },
        FieldCase { { 0x00, 0x25, 0x91, 0x4A }, "400.00000" }, // not a number
        FieldCase { { 0x50, 0x00, 0xE0, 0x00 }, "400.00000" }, // "00E00050" reads as 0
        FieldCase { { 0x87, 0x79, 0xE9, 0x82 }, "470.00000" })); // "82E97987": far above

TEST(SetFreq, PacksDisplayTextAsBcdAndTouchesOnlyItsField)
{
    E2prom image;
    image.fill(0xFF);
    // The digits 43900625 are stored as 25 06 90 43 from 0x034 on, the Tx field of channel 3.
    // Every other byte must stay 0xFF.
    ASSERT_TRUE(SetFreq(image, 3, "Tx", "439.00625"));
    const E2prom expected = [] {
        E2prom e;
        e.fill(0xFF);
        e[0x034] = 0x25, e[0x035] = 0x06, e[0x036] = 0x90, e[0x037] = 0x43;
        return e;
    }();
    EXPECT_EQ(image, expected);
    ASSERT_TRUE(SetFreq(image, 1, "Rx", "470.00000"));
    EXPECT_EQ(image[0x010], 0x00);
    EXPECT_EQ(image[0x013], 0x47);
    // Both refused texts return false, and channel 1's Rx byte at 0x013 keeps the 0x47 written
    // before.
    EXPECT_FALSE(SetFreq(image, 1, "Rx", "abc"));
    EXPECT_FALSE(SetFreq(image, 1, "Rx", "1000.00000"));
    EXPECT_EQ(image[0x013], 0x47);
}

} // namespace
