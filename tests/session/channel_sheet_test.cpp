#include "session/channel_sheet.h"

#include "session_documents.h"

#include <gtest/gtest.h>

namespace {

constexpr CalendarDate kDate { 2026, 12, 15 };

using Row = std::vector<std::string>;

TEST(ChannelSheetTest, ListsTheProgrammedChannelsAsTheGridShowsThem)
{
    const ChannelSheet english
        = BuildChannelSheet(GridDocument(), Language::kEnglish, "Caption", kDate);
    EXPECT_EQ(english.caption, "Caption");
    EXPECT_EQ(english.channelsTitle, "Channel Information");
    EXPECT_EQ(english.headers,
        Row({ "CH.", "Rx Freq", "Tx Freq", "Dec.", "Enc.", "TX Power", "W/N", "Scan Add", "BCL" }));
    ASSERT_EQ(english.channels.size(), 3u);
    EXPECT_EQ(english.channels[0],
        Row({ "1", "439.00000", "439.00000", "None", "None", "High", "Wide", "Yes", "Off" }));
    EXPECT_EQ(english.channels[1],
        Row({ "2", "440.00000", "", "None", "", "High", "Wide", "Yes", "Off" }));
    EXPECT_EQ(english.channels[2][0], "16");

    const ChannelSheet chinese
        = BuildChannelSheet(GridDocument(), Language::kChinese, "Caption", kDate);
    EXPECT_EQ(chinese.channelsTitle, "信道信息");
    EXPECT_EQ(chinese.headers[1], "接收频率");
    EXPECT_EQ(chinese.channels[0][5], "高");

    Document empty;
    ASSERT_TRUE(
        empty.ClearChannels({ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 }).Ok());
    const ChannelSheet none = BuildChannelSheet(empty, Language::kEnglish, "Caption", kDate);
    EXPECT_TRUE(none.channels.empty());
    EXPECT_EQ(none.noChannels, "No channel is programmed.");
}

TEST(ChannelSheetTest, DatesThePrintInTheLanguage)
{
    const struct {
        CalendarDate date;
        Language language;
        std::string printed;
    } kCases[] = {
        { kDate, Language::kEnglish, "Printed: 2026-12-15" },
        { { 2027, 1, 5 }, Language::kEnglish, "Printed: 2027-01-05" },
        { { 2027, 1, 5 }, Language::kChinese, "打印日期：2027-01-05" },
    };
    const Document document;
    for (const auto& test : kCases)
        EXPECT_EQ(BuildChannelSheet(document, test.language, "", test.date).printed, test.printed);
}

// Twelve lists and two timers: seven rows, the lists from Voice Announce on
// and the timers on the right.
TEST(ChannelSheetTest, SetsTheFeaturesInTwoHalvesWithThePanelsValues)
{
    Document document = GridDocument();
    ASSERT_TRUE(document.ChooseSetting(Settings::List::kVoiceAnnounce, 2).Ok());
    ASSERT_TRUE(document.SetTimer(Settings::Timer::kTxDwell, 42).Ok());
    const ChannelSheet sheet = BuildChannelSheet(document, Language::kEnglish, "", kDate);
    EXPECT_EQ(sheet.featuresTitle, "Optional Features");
    ASSERT_EQ(sheet.features.size(), 7u);
    const auto shown = [](const SheetFeature& feature) {
        return Row({ feature.caption, feature.value });
    };
    EXPECT_EQ(shown(sheet.features[0].left), Row({ "TOT[s]", "60" }));
    EXPECT_EQ(shown(sheet.features[5].left), Row({ "Voice Announce", "English" }));
    EXPECT_EQ(shown(sheet.features[6].left), Row({ "VOX Gain Level", "Off" }));
    EXPECT_EQ(shown(sheet.features[0].right), Row({ "VOX Delay Time[s]", "0.5" }));
    EXPECT_EQ(shown(sheet.features[3].right), Row({ "Priority CH.", "" })); // nothing chosen
    EXPECT_EQ(shown(sheet.features[5].right), Row({ "Dropout Delay Time [s]", "3" }));
    EXPECT_EQ(shown(sheet.features[6].right), Row({ "Tx Dwell Time [s]", "42" }));

    const ChannelSheet chinese = BuildChannelSheet(document, Language::kChinese, "", kDate);
    EXPECT_EQ(shown(chinese.features[5].left), Row({ "语音通知", "英文" }));
}

TEST(ChannelSheetTest, ShowsTheMessageLinesWithControlCharactersAsQuestionMarks)
{
    const struct {
        std::string latin1;
        std::string printed;
    } kCases[] = {
        { "", "" },
        { "NET\x01"
          "CONTROL",
            "NET?CONTROL" },
        { "\x1f\x7f\x9f", "???" },
        { "\xa0\xe9 ~", "\u00a0\u00e9 ~" }, // Latin-1 letters and spaces stay
    };
    for (const auto& test : kCases) {
        Document document;
        document.EnterMessage({ test.latin1, "second" });
        const ChannelSheet sheet = BuildChannelSheet(document, Language::kEnglish, "", kDate);
        EXPECT_EQ(sheet.message, Row({ test.printed, "second" })) << test.printed;
    }
}

} // namespace
