/*
 * ParseNumber accepts text only when all of it, spaces aside, is one decimal number with an
 * optional sign, point and exponent. Commas, trailing letters, a lone point, empty text and
 * overflow give nullopt, while underflow reads as 0.
 */
#include "core/number_text.h"

#include <gtest/gtest.h>

namespace {

TEST(NumberTextTest, ReadsWholeDecimalNumbersOnly)
{
    const struct {
        const char* text;
        std::optional<double> value;
    } kCases[] = {
        { " 446.00625 ", 446.00625 },
        { "-1.5e2", -150.0 },
        { "+.5", 0.5 },
        { "1e-400", 0.0 }, // too small to tell from 0
        { "1e400", std::nullopt }, // beyond a double
        { ".", std::nullopt },
        { "4,5", std::nullopt },
        { "12abc", std::nullopt },
        { "", std::nullopt },
    };
    for (const auto& test : kCases)
        EXPECT_EQ(ParseNumber(test.text), test.value) << '"' << test.text << '"';
}

} // namespace
