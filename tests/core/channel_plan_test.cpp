#include "core/channel_plan.h"
#include "core/document.h"
#include "core/json_value.h"
#include "core/plan_check.h"
#include "core/radio_profile.h"

#include <gtest/gtest.h>

namespace {

Frequency Mhz(std::int64_t tenHertz) { return { tenHertz }; }

// A plan with one channel, `channel` standing for its JSON object.
std::string OneChannelPlan(const std::string& channel)
{
    return R"({"id": "mine", "name": {"en": "Mine", "zh": "我的"},
  "region": {"en": "Here", "zh": "这里"}, "rule": "Licence 1", "date": "2026-01-31",
  "sources": ["https://example.org/licence"], "caveat": {"en": "c", "zh": "c"},
  "channels": [)"
        + channel + "]}";
}

const char kGoodChannel[] = R"({"number": 1, "name": "Ops", "mhz": 450.1, "width_khz": 25,
  "erp_w": 25, "simplex": false, "transmit": true})";

} // namespace

TEST(ChannelPlanTest, BuiltInPlansFollowTheirRules)
{
    const std::vector<ChannelPlan>& plans = BuiltInPlans();
    ASSERT_EQ(plans.size(), 3u);
    const ChannelPlan* pmr = FindBuiltInPlan("pmr446");
    const ChannelPlan* frs = FindBuiltInPlan("frs");
    const ChannelPlan* china = FindBuiltInPlan("china409");
    ASSERT_TRUE(pmr && frs && china);
    // PMR446: 16 channels, 446.00625 MHz + (n-1) x 12.5 kHz, 0.5 W.
    ASSERT_EQ(pmr->channels.size(), 16u);
    for (int n = 1; n <= 16; ++n) {
        const PlanChannel& channel = pmr->channels[static_cast<std::size_t>(n - 1)];
        EXPECT_EQ(channel.number, n);
        EXPECT_EQ(channel.frequency, Mhz(44600625 + (n - 1) * 1250)) << n;
        EXPECT_TRUE(channel.narrow && channel.simplex && channel.transmit);
        EXPECT_EQ(channel.erpLimit, 0.5);
    }
    // FRS: 1-7 from 462.5625, 8-14 from 467.5625, 15-22 from 462.5500, 25 kHz
    // apart; 2 W but 0.5 W on 8-14.
    ASSERT_EQ(frs->channels.size(), 22u);
    for (int n = 1; n <= 22; ++n) {
        const PlanChannel& channel = frs->channels[static_cast<std::size_t>(n - 1)];
        const std::int64_t expected = n <= 7 ? 46256250 + (n - 1) * 2500
            : n <= 14                        ? 46756250 + (n - 8) * 2500
                                             : 46255000 + (n - 15) * 2500;
        EXPECT_EQ(channel.frequency, Mhz(expected)) << n;
        EXPECT_EQ(channel.erpLimit, n >= 8 && n <= 14 ? 0.5 : 2.0) << n;
        EXPECT_TRUE(channel.narrow && channel.simplex);
    }
    // The 409 MHz public channels: 20 from 409.7500 MHz in 12.5 kHz steps.
    ASSERT_EQ(china->channels.size(), 20u);
    for (int n = 1; n <= 20; ++n)
        EXPECT_EQ(china->channels[static_cast<std::size_t>(n - 1)].frequency,
            Mhz(40975000 + (n - 1) * 1250))
            << n;
    EXPECT_EQ(china->channels.back().frequency, Mhz(40998750));
    for (const ChannelPlan& plan : plans) {
        EXPECT_FALSE(plan.sources.empty()) << plan.id;
        EXPECT_NE(plan.Caveat(Language::kEnglish).find("certified equipment"), std::string::npos);
    }
}

TEST(ChannelPlanTest, RefusesMalformedAndHostilePlansNamingTheLineAndField)
{
    std::string many = "{\"number\": 1, \"name\": \"x\", \"mhz\": 450, \"width_khz\": 25, "
                       "\"erp_w\": 1, \"simplex\": true, \"transmit\": true}";
    std::string tenThousand;
    for (int i = 0; i < 10000; ++i)
        tenThousand += (i ? "," : "") + many;
    std::string deep(100, '[');
    const struct {
        std::string json;
        std::string message;
    } kCases[] = {
        { "", "The plan file is not valid JSON: line 1: the text ends too soon." },
        { "{\"id\": \"x\",\n\"name\": }",
            "The plan file is not valid JSON: line 2: unexpected character." },
        { "{\"id\": 1}", "line 1, id: not a text (or longer than 2000 bytes)." },
        { OneChannelPlan("{\"number\": 1}"), "line 4, channels[0].name: missing." },
        { OneChannelPlan(R"({"number": "1"})"), "channels[0].number: not a whole number" },
        { OneChannelPlan(R"({"number": 1, "name": "a", "mhz": 146.52, "width_khz": 25,
            "erp_w": 1, "simplex": true, "transmit": true})"),
            "line 4, channels[0].mhz: outside the radio's band (400-470 MHz)." },
        { OneChannelPlan(R"({"number": 1, "name": "a", "mhz": "446", "width_khz": 25})"),
            "channels[0].mhz: not a frequency in MHz with at most 5 decimals." },
        { OneChannelPlan(R"({"number": 1, "name": "a", "mhz": 446.000001, "width_khz": 25})"),
            "channels[0].mhz: not a frequency" },
        { OneChannelPlan(R"({"number": 1, "name": "a", "mhz": 446.05635})"),
            "channels[0].mhz: not a frequency the radio can hold (steps of 5 or 6.25 kHz)." },
        { OneChannelPlan(R"({"number": 1, "name": "a", "mhz": 446, "width_khz": 20})"),
            "channels[0].width_khz: not 12.5 or 25." },
        { OneChannelPlan(R"({"number": 1, "name": "a", "mhz": 446, "width_khz": 25,
            "erp_w": -1})"),
            "channels[0].erp_w: not a power in watts" },
        { OneChannelPlan(std::string(kGoodChannel) + "," + kGoodChannel),
            "channels[1].number: a channel number given twice." },
        { OneChannelPlan(std::string(kGoodChannel) + R"(, {"number": 2, "name": "b",
            "mhz": 450.10000, "width_khz": 25, "erp_w": 1, "simplex": true, "transmit": true})"),
            "line 6, channels[1].mhz: a frequency given twice." },
        { OneChannelPlan(tenThousand), "line 4, channels: not 1 to 1000 channels." },
        { OneChannelPlan(""), "channels: not 1 to 1000 channels." },
        { deep, "nested too deeply" },
        { std::string(kJsonMaxBytes + 1, ' '), "line 1: larger than 1 MiB." },
        { OneChannelPlan(kGoodChannel) + "x", "more text after the end" },
    };
    for (const auto& test : kCases) {
        const Result<ChannelPlan> plan = ParseChannelPlan(test.json, kZq614.band);
        ASSERT_FALSE(plan) << test.message;
        EXPECT_NE(
            ErrorText(plan.Failure(), Language::kEnglish).find(test.message), std::string::npos)
            << ErrorText(plan.Failure(), Language::kEnglish);
    }
    const Result<ChannelPlan> chinese = ParseChannelPlan("{\"id\": 1}", kZq614.band);
    EXPECT_EQ(ErrorText(chinese.Failure(), Language::kChinese),
        "方案文件不是信道方案：第 1 行，id：不是文本（或超过 2000 字节）。");

    const Result<ChannelPlan> good = ParseChannelPlan(OneChannelPlan(kGoodChannel), kZq614.band);
    ASSERT_TRUE(good) << ErrorText(good.Failure(), Language::kEnglish);
    EXPECT_EQ(good.Value().channels[0].frequency, Mhz(45010000));
    EXPECT_FALSE(good.Value().channels[0].narrow);
}

TEST(ChannelPlanTest, ANewProgrammingFollowsThePlan)
{
    const ChannelPlan& pmr = *FindBuiltInPlan("pmr446");
    const std::vector<Channel> channels = PlanChannels(pmr, 5, Tone::Ctcss(670), kZq614);
    ASSERT_EQ(channels.size(), 16u);
    for (std::size_t slot = 0; slot < 12; ++slot) {
        const Channel& channel = channels[slot];
        EXPECT_EQ(channel.rx, pmr.channels[slot + 4].frequency);
        EXPECT_EQ(channel.tx, channel.rx);
        EXPECT_EQ(channel.bandwidth, Bandwidth::kNarrow);
        EXPECT_EQ(channel.power, Power::kLow);
        EXPECT_EQ(channel.decode, Tone::Ctcss(670));
        EXPECT_EQ(channel.encode, Tone::Ctcss(670));
    }
    for (std::size_t slot = 12; slot < 16; ++slot)
        EXPECT_FALSE(channels[slot].Programmed()) << "the plan has no more channels";

    // A channel the plan allows only to receive gets no transmit frequency.
    const Result<ChannelPlan> listening = ParseChannelPlan(
        OneChannelPlan(R"({"number": 1, "name": "Weather", "mhz": 450.1, "width_khz": 25,
            "erp_w": 25, "simplex": true, "transmit": false})"),
        kZq614.band);
    ASSERT_TRUE(listening);
    const Channel weather = PlanChannels(listening.Value(), 1, Tone::Ctcss(670), kZq614)[0];
    EXPECT_EQ(weather.rx, Mhz(45010000));
    EXPECT_FALSE(weather.tx.has_value());
    EXPECT_EQ(weather.encode, Tone::None());
    EXPECT_EQ(weather.power, Power::kHigh) << "25 W allows High";
    EXPECT_EQ(weather.bandwidth, Bandwidth::kWide);
}

TEST(ChannelPlanTest, ACheckFindsEachKindOfProblem)
{
    const ChannelPlan& frs = *FindBuiltInPlan("frs");
    const auto findings = [&frs](const MemoryImage& checked) {
        std::string text;
        for (const PlanFinding& finding :
            CheckAgainstPlan(checked, frs, kZq614, Language::kEnglish))
            text += "CH " + std::to_string(finding.channel) + " " + PlanFindingKey(finding.kind)
                + ": " + finding.text + "\n";
        return text;
    };
    // A programming made from the plan has nothing to find.
    MemoryImage image = Document().Image();
    const std::vector<Channel> planned = PlanChannels(frs, 1, Tone::None(), kZq614);
    for (int number = 1; number <= 16; ++number)
        WriteChannel(image, number, planned[static_cast<std::size_t>(number - 1)]);
    EXPECT_EQ(findings(image), "");
    image = Document().Image();
    // High flags any limit under 5 W, FRS 1's 2 W too.
    Channel high = NewChannel(Mhz(46256250));
    high.bandwidth = Bandwidth::kNarrow;
    WriteChannel(image, 1, high);
    WriteChannel(image, 2, NewChannel(Mhz(44600625)));
    Channel duplex = high;
    duplex.tx = Mhz(46756250);
    WriteChannel(image, 3, duplex);
    EXPECT_EQ(findings(image),
        "CH 1 power: High power, but FRS 1 (FRS (Family Radio Service)) allows 2 W e.r.p.: "
        "choose Low (the program does not know the radio's power in watts)\n"
        "CH 2 not-in-plan: 446.00625 MHz is no channel of FRS (Family Radio Service)\n"
        "CH 3 duplex: transmits on 467.56250 MHz but receives on 462.56250 MHz; FRS 1 is "
        "simplex\n"
        "CH 3 power: High power, but FRS 8 (FRS (Family Radio Service)) allows 0.5 W e.r.p.: "
        "choose Low (the program does not know the radio's power in watts)\n");
    // The cell each finding is about, for the grid's marks.
    std::vector<ChannelField> fields;
    for (const PlanFinding& finding : CheckAgainstPlan(image, frs, kZq614, Language::kEnglish))
        fields.push_back(finding.field);
    EXPECT_EQ(fields,
        (std::vector<ChannelField> { ChannelField::kPower, ChannelField::kRxFrequency,
            ChannelField::kTxFrequency, ChannelField::kPower }));

    const Result<ChannelPlan> listening = ParseChannelPlan(
        OneChannelPlan(R"({"number": 1, "name": "Weather", "mhz": 450.1, "width_khz": 12.5,
            "erp_w": 25, "simplex": true, "transmit": false})"),
        kZq614.band);
    ASSERT_TRUE(listening);
    MemoryImage radio = Document().Image();
    WriteChannel(radio, 1, NewChannel(Mhz(45010000)));
    std::string text;
    for (const PlanFinding& finding :
        CheckAgainstPlan(radio, listening.Value(), kZq614, Language::kEnglish))
        text += std::string(PlanFindingKey(finding.kind)) + " in field "
            + std::to_string(static_cast<int>(finding.field)) + ": " + finding.text + "\n";
    EXPECT_EQ(text,
        "wide in field 5: Wide, but Weather (Mine) is a 12.5 kHz channel: choose Narrow\n"
        "receive-only in field 1: transmits on Weather (Mine), which is for receiving only\n");
}
