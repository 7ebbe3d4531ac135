#include "core/frequency.h"
#include "core/frequency_field.h"
#include "core/radio_profile.h"

#include <gtest/gtest.h>

namespace {

const Band& kBand = kZq614.band;

TEST(Frequency, FitsToTheBandAndTheNearerRaster)
{
    const struct {
        std::int64_t count;
        const char* shown;
    } cases[] = {
        { 43912500, "439.12500" },
        { 43900625, "439.00625" },
        { 43900600, "439.00625" }, // 6.25 kHz point 25 units away, 5 kHz point 100
        { 43900250, "439.00500" }, // equal distance: the 5 kHz point wins
        { 43900312, "439.00500" }, // 188 from 439.00500, 312 from 439.00000
        { 47000000, "470.00000" },
        { 47000001, "470.00000" },
        { 46999900, "470.00000" }, // snapped onto the edge, not beyond
        { 39999999, "400.00000" },
        { 40000000, "400.00000" },
        { 3000000000, "470.00000" },
        { 0, "400.00000" },
        { -5, "400.00000" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrequencyText(FitFrequency({ c.count }, kBand)), c.shown) << c.count;
}

TEST(Frequency, FitsHertzBetweenTwoUnits)
{
    const struct {
        std::int64_t hertz;
        const char* shown;
    } cases[] = {
        { 439005626, "439.00625" }, // 62.4 units from 439.00625, 62.6 from 439.00500
        { 439005625, "439.00500" }, // 62.5 from both: the 5 kHz point wins
        { 439005624, "439.00500" },
        { 469999999, "470.00000" },
        { 470000001, "470.00000" },
    };
    for (const auto& c : cases)
        EXPECT_EQ(FrequencyText(FitHertz(c.hertz, kBand)), c.shown) << c.hertz;
}

TEST(Frequency, TypedEntriesAreReadCheckedAndFitted)
{
    const struct {
        const char* typed;
        const char* shown;
        bool outOfBand;
    } cases[] = {
        { "4", "400.00000", true }, { "480", "470.00000", true },
        { "999999999", "470.00000", true }, { "470", "470.00000", false },
        { "470.00001", "470.00000", true }, { "469.9999", "470.00000", false },
        { "400", "400.00000", false }, { "399.99999", "400.00000", true },
        { "439.125", "439.12500", false }, { "439.006", "439.00625", false },
        { "439.0006", "439.00000", false }, { "439.0025", "439.00500", false },
        { "445.5.25", "445.50000", false }, // the rest after a second point is ignored
        { "435.", "435.00000", false }, { "0000440.1", "440.10000", false },
        { ".", "400.00000", true }, { ".5", "400.00000", true }, { ".43912500", "400.00000", true },
        { "-439", "400.00000", true }, // a sign cannot be typed, but reads as a number
        { "x", "400.00000", true }, // no number: 0
        { "439.0031251", "439.00500", false }, // beyond the box: the fraction of a unit counts
    };
    for (const auto& c : cases) {
        const TypedFrequency entry = ReadTypedFrequency(c.typed, kBand);
        ASSERT_TRUE(entry.frequency) << c.typed;
        EXPECT_EQ(FrequencyText(*entry.frequency), c.shown) << c.typed;
        EXPECT_EQ(entry.outOfBand, c.outOfBand) << c.typed;
    }
    const TypedFrequency empty = ReadTypedFrequency("", kBand);
    EXPECT_FALSE(empty.frequency);
    EXPECT_FALSE(empty.outOfBand);
}

TEST(FrequencyField, ReadsTheDigitsAsANumberText)
{
    const struct {
        FrequencyField bytes; // in address order
        const char* shown; // "" for not programmed
    } cases[] = {
        { { 0x00, 0x25, 0x91, 0x43 }, "439.12500" }, { { 0xFF, 0xFF, 0xFF, 0xFF }, "" },
        { { 0x00, 0x00, 0x00, 0xFF }, "" }, { { 0x00, 0x00, 0x00, 0x00 }, "400.00000" },
        { { 0x00, 0x00, 0x00, 0x48 }, "470.00000" },
        { { 0x00, 0x06, 0x90, 0x43 }, "439.00625" }, // snapped
        { { 0x00, 0x25, 0x91, 0x4A }, "400.00000" }, // "4A912500" is no number
        { { 0x50, 0x00, 0xE0, 0x00 }, "400.00000" }, // "00E00050" is 0
        { { 0x87, 0x79, 0xE9, 0x82 }, "470.00000" }, // "82E97987" overflows: above the band
        { { 0x06, 0x00, 0xE0, 0x44 }, "440.00000" }, // "44E00006"
        { { 0x07, 0x00, 0xE0, 0x04 }, "400.00000" }, // "04E00007" is the lower edge itself
        { { 0x0E, 0x00, 0x00, 0x44 }, "400.00000" }, // "4400000E": E at the end is no exponent
        { { 0x06, 0xE0, 0xE0, 0x44 }, "400.00000" }, // two Es
        { { 0x00, 0x00, 0x00, 0xE4 }, "400.00000" }, // E first
    };
    for (const auto& c : cases) {
        const std::optional<Frequency> read = DecodeFrequencyField(c.bytes, kBand);
        EXPECT_EQ(read ? FrequencyText(*read) : "", c.shown) << c.shown;
    }
}

TEST(FrequencyField, WritesPackedBcd)
{
    EXPECT_EQ(EncodeFrequencyField({ 43900625 }), (FrequencyField { 0x25, 0x06, 0x90, 0x43 }));
    EXPECT_EQ(EncodeFrequencyField({ 47000000 }), (FrequencyField { 0x00, 0x00, 0x00, 0x47 }));
    EXPECT_EQ(EncodeFrequencyField({ 123456789 }), (FrequencyField { 0x99, 0x99, 0x99, 0x99 }));
}

} // namespace
