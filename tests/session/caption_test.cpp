#include "session/caption.h"

#include <gtest/gtest.h>

namespace {

TEST(CaptionTest, NamesModelBandAndFileWithoutATrailingBackslash)
{
    const struct {
        std::string fileName;
        std::string caption;
    } kCases[] = {
        { "", "ZQ-614[400 - 470 MHz][FileName: ]" },
        { "repeaters.dat", "ZQ-614[400 - 470 MHz][FileName: repeaters.dat]" },
        { "C:\\radio\\", "ZQ-614[400 - 470 MHz][FileName: C:\\radio]" },
        { "a\\\\", "ZQ-614[400 - 470 MHz][FileName: a\\]" },
    };
    for (const auto& test : kCases)
        EXPECT_EQ(WindowCaption(kZq614, test.fileName), test.caption) << test.fileName;
}

} // namespace
