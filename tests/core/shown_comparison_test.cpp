/*
 * Checks CompareShown, which compares two memory images only in what the program shows for kZq614,
 * and DifferenceRows, which words each difference in the given language. Base builds a document
 * with every channel cleared and then two channels programmed; each case edits a second copy and
 * expects the rows joined as one string.
 */
#include "core/document.h"
#include "core/shown_comparison.h"

#include <gtest/gtest.h>

#include <functional>
#include <sstream>

namespace {

// The rows in one text: "key|where|field|a|b" joined by "; ".
std::string Written(const MemoryImage& a, const MemoryImage& b, Language language)
{
    // The separator goes before every row except the first, decided by whether anything has been
    // written yet.
    std::ostringstream out;
    for (const DifferenceRow& row : DifferenceRows(CompareShown(a, b, kZq614, language), language))
        out << (out.tellp() > 0 ? "; " : "") << row.channel << '|' << row.key << '|' << row.where
            << '|' << row.field << '|' << row.a << '|' << row.b;
    return out.str();
}

// Channel 1 on 439 MHz, channel 2 receive-only on 440 MHz, the others empty.
Document Base()
{
    Document document;
    std::vector<int> all;
    for (int channel = 1; channel <= kZq614.channelCount; ++channel)
        all.push_back(channel);
    // Clearing every channel first makes the base independent of the document's default content.
    EXPECT_TRUE(document.ClearChannels(all).Ok());
    EXPECT_TRUE(document.SetRxFrequency(1, Frequency::FromMegahertz(439)).Ok());
    EXPECT_TRUE(document.SetRxFrequency(2, Frequency::FromMegahertz(440)).Ok());
    EXPECT_TRUE(document.SetTxFrequency(2, std::nullopt).Ok());
    return document;
}

TEST(ShownComparisonTest, WordsEachDifferenceAsShown)
{
    // Each expected row gives the channel, key, where, field and then both shown values; settings
    // rows use channel 0, and clearing a programmed channel gives a single "programmed" row rather
    // than one row per field.
    const struct {
        const char* name;
        std::function<void(Document&)> edit;
        Language language;
        std::string rows;
    } kCases[] = {
        { "the same", [](Document&) {}, Language::kEnglish, "" },
        { "a frequency",
            [](Document& d) {
                EXPECT_TRUE(d.SetRxFrequency(1, Frequency::FromMegahertz(446)).Ok());
            },
            Language::kEnglish, "1|rx|CH 1|Rx Freq|439.00000|446.00000" },
        { "programmed on one side only is one difference",
            [](Document& d) { EXPECT_TRUE(d.ClearChannels({ 1 }).Ok()); }, Language::kChinese,
            "1|programmed|信道 1||已编程|空" },
        { "a timer and a message line",
            [](Document& d) {
                EXPECT_TRUE(d.SetTimer(Settings::Timer::kTxDwell, 180).Ok());
                // The second entry is copied from the current message, so only one message row
                // differs.
                d.EnterMessage({ "HELLO", MessageLineText(d.Message(), 1) });
            },
            Language::kEnglish,
            "0|Tx Dwell Time [s]|Tx Dwell Time [s]||3|180; 0|message1|Message line 1|||HELLO" },
    };
    for (const auto& test : kCases) {
        const Document a = Base();
        Document b = Base();
        test.edit(b);
        EXPECT_EQ(Written(a.Image(), b.Image(), test.language), test.rows) << test.name;
    }
}

TEST(ShownComparisonTest, LeavesOutWhatIsNotShown)
{
    const Document a = Base();
    MemoryImage b = a.Image();
    b[0xF00] ^= 0xFF; // outside every record the program interprets
    // Same() ignores the flipped byte, so the images compare as equal even though their bytes
    // differ.
    EXPECT_TRUE(CompareShown(a.Image(), b, kZq614, Language::kEnglish).Same());
}

} // namespace
