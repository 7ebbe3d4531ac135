#include "session/plan_view.h"

#include "core/channel.h"
#include "core/plan_check.h"

#include <gtest/gtest.h>

namespace {

const ChannelPlan& Pmr446() { return *FindBuiltInPlan("pmr446"); }

std::string RowText(const PlanPreviewRow& row)
{
    return row.number + "|" + row.name + "|" + row.mhz + "|" + row.width + "|" + row.power;
}

TEST(PlanView, PreviewListsEveryChannelWithItsWidthAndLimit)
{
    const std::vector<PlanPreviewRow> rows = PlanPreview(Pmr446(), Language::kEnglish);
    ASSERT_EQ(rows.size(), Pmr446().channels.size());
    EXPECT_EQ(RowText(rows[0]), "1|PMR 1|446.00625|12.5 kHz|0.5 W e.r.p.");
    EXPECT_EQ(RowText(PlanPreview(Pmr446(), Language::kChinese)[0]),
        "1|PMR 1|446.00625|12.5 kHz|0.5 W（有效辐射功率）");

    const Result<ChannelPlan> listening = ParseChannelPlan(
        R"({"id": "mine", "name": {"en": "Mine", "zh": "我的"},
  "region": {"en": "Here", "zh": "这里"}, "rule": "Licence 1", "date": "2026-01-31",
  "sources": ["https://example.org/licence"], "caveat": {"en": "c", "zh": "c"},
  "channels": [{"number": 7, "name": "Weather", "mhz": 450.1, "width_khz": 25, "erp_w": 1,
  "simplex": true, "transmit": false}]})",
        kZq614.band);
    ASSERT_TRUE(listening) << ErrorText(listening.Failure(), Language::kEnglish);
    EXPECT_EQ(RowText(PlanPreview(listening.Value(), Language::kEnglish).at(0)),
        "7|Weather|450.10000|25 kHz|receive only");
}

TEST(PlanView, ProgrammingHoldsThePlanChannelsFromTheFirstChosenOn)
{
    const Tone tone = ToneList().at(1);
    const MemoryImage image = PlanProgramming(Pmr446(), 15, tone, kZq614);
    const std::vector<Channel> channels = PlanChannels(Pmr446(), 15, tone, kZq614);
    for (int number = 1; number <= kZq614.channelCount; ++number)
        EXPECT_EQ(
            ReadChannel(image, number, kZq614.band), channels[static_cast<std::size_t>(number - 1)])
            << "CH " << number;
    EXPECT_TRUE(ReadChannel(image, 2, kZq614.band).Programmed());
    EXPECT_FALSE(ReadChannel(image, 3, kZq614.band).Programmed()) << "PMR446 has 16 channels";
}

TEST(PlanView, SummarySaysWhetherAnythingWasFound)
{
    EXPECT_EQ(PlanCheckSummary(Pmr446(), 0, Language::kEnglish), "No findings against PMR446.");
    EXPECT_EQ(PlanCheckSummary(Pmr446(), 3, Language::kEnglish), "Findings against PMR446: 3");
    EXPECT_EQ(PlanCheckSummary(Pmr446(), 3, Language::kChinese), "对照PMR446发现的问题：3 个");
}

} // namespace
