/*
 * Checks SettingsPanel, the lists and spinners that show the settings held in an E2prom image,
 * with the global language and band state set in the fixture. A panel is set up with a table of
 * programmed channels, refreshed from an image, changed with Select or the priority-channel add
 * and remove calls, and stored back into an image. FreshPanel runs Setup and then Refresh, in that
 * order. Each list reports its items, a selected index of -1 when nothing is selected, an enabled
 * flag and SelectedText.
 */
#include "core/app_state.h"
#include "core/channel_binding.h"
#include "core/settings_panel.h"

#include <gtest/gtest.h>

namespace {

using Programmed = std::array<bool, kChannelCount + 1>;

// Index 0 is unused; a channel counts as programmed when its receive frequency cell is non-empty.
Programmed ProgrammedChannels(const E2prom& image)
{
    Programmed programmed {};
    for (int channel = 1; channel <= kChannelCount; ++channel)
        programmed[channel] = !ReadChannelCells(image, channel)[kColRxFreq].empty();
    return programmed;
}

// The panel as a freshly opened window shows the image.
SettingsPanel FreshPanel(const E2prom& image)
{
    SettingsPanel panel;
    // Setup gets an all-false table, and Refresh then gets the image's real table along with the
    // image.
    panel.Setup(Programmed {});
    panel.Refresh(image, ProgrammedChannels(image));
    return panel;
}

class Settings : public testing::Test {
protected:
    // The globals are reset before each test because some tests change gbytLanguage; the image is
    // filled with default content only after that.
    void SetUp() override
    {
        gbytLanguage = kEnglish;
        InitBand();
        FillDefaultContent(image);
    }
    E2prom image;
};

TEST_F(Settings, DefaultImageShowsTheDefaultFeatures)
{
    const SettingsPanel panel = FreshPanel(image);
    // These are the same expectations as in the codec test, except that a list with no selection
    // shows an empty string here.
    const char* expected[kSettingLists] = { "60", "3", "On", "Off", "On", "Chinese", "Off", "0.5",
        "Off", "Off", "", "Selected + Talk Back" };
    for (int index = 0; index < kSettingLists; ++index)
        EXPECT_EQ(panel.List(index).SelectedText(), expected[index]) << index;
    EXPECT_EQ(panel.List(kSetPriorityChannel).selected, -1);
    EXPECT_FALSE(panel.List(kSetPriorityChannel).enabled);
    EXPECT_EQ(panel.Spinner(kSpinDropoutDelay), 3);
    EXPECT_EQ(panel.Spinner(kSpinTxDwell), 3);
}

TEST_F(Settings, StoringTheDefaultImageChangesOnlyTheVoxGain)
{
    const SettingsPanel panel = FreshPanel(image);
    E2prom stored = image;
    panel.Store(stored);
    E2prom expected = image;
    expected[0x13A] = 0; // the stored 5 shows as Off
    EXPECT_EQ(stored, expected);
}

TEST_F(Settings, FailedRefreshStepsKeepTheListsAsTheyWere)
{
    image[0x134] = 10; // SQ Level: the list has 0-9
    image[0x164] = 3; // Revert CH. position 3 with Priority Off (two items)
    // Neither byte matches a list position, so the refresh leaves SQ unselected and revert on its
    // first item; storing keeps the 10 but writes revert position 0.
    const SettingsPanel panel = FreshPanel(image);
    EXPECT_EQ(panel.List(kSetSqLevel).selected, -1);
    EXPECT_EQ(panel.List(kSetRevertChannel).SelectedText(), "Selected");
    E2prom stored = image;
    panel.Store(stored);
    EXPECT_EQ(stored[0x134], 10); // a list without a selection keeps its byte
    EXPECT_EQ(stored[0x164], 0);
}

TEST_F(Settings, PriorityChannelMustBeProgrammed)
{
    image[0x160] = 1; // Fixed
    image[0x161] = 5;
    SettingsPanel panel = FreshPanel(image);
    EXPECT_EQ(panel.List(kSetPriorityChannel).selected, -1);
    EXPECT_TRUE(panel.List(kSetPriorityChannel).enabled);
    E2prom stored = image;
    panel.Store(stored);
    EXPECT_EQ(stored[0x161], 0xFF);

    // Channels are stored in the order 7, then 5; the priority list still comes out ascending and
    // selects the stored 5.
    ChannelCells cells;
    for (int channel : { 7, 5 }) {
        cells = { std::to_string(channel), "439.12500", "", "None", "", "High", "Wide", "Yes",
            "Off" };
        StoreChannelCells(image, channel, cells);
    }
    panel = FreshPanel(image);
    EXPECT_EQ(panel.List(kSetPriorityChannel).items, (std::vector<std::string> { "5", "7" }));
    EXPECT_EQ(panel.List(kSetPriorityChannel).SelectedText(), "5");
}

TEST_F(Settings, RevertChoiceFollowsPriority)
{
    SettingsPanel panel = FreshPanel(image);
    ASSERT_TRUE(panel.Select(kSetPriority, 1));
    ASSERT_TRUE(panel.Select(kSetRevertChannel, 3));
    EXPECT_EQ(panel.List(kSetRevertChannel).SelectedText(), "Priority + Talk Back ");
    ASSERT_TRUE(panel.Select(kSetPriority, 2));
    EXPECT_EQ(panel.List(kSetRevertChannel).SelectedText(), "Priority + Talk Back ");
    EXPECT_EQ(panel.List(kSetRevertChannel).selected, 1);
    ASSERT_TRUE(panel.Select(kSetPriority, 0));
    EXPECT_EQ(panel.List(kSetRevertChannel).SelectedText(), "Selected");
    EXPECT_FALSE(panel.Select(kSetRevertChannel, 2));
}

TEST_F(Settings, TimersShowAtMost300)
{
    // The dropout delay bytes at 0x165/0x166 are clamped to 300 for display; storing a Tx dwell of
    // 0xFFFF writes 300 back as 0x2C, 0x01.
    const struct {
        std::uint8_t low, high;
        int shown;
    } cases[] = { { 0x2C, 0x01, 300 }, { 0x2D, 0x01, 300 }, { 0xFF, 0x7F, 300 },
        { 0xFF, 0xFF, 300 }, { 0x00, 0x00, 0 } };
    for (const auto& c : cases) {
        image[0x165] = c.low;
        image[0x166] = c.high;
        EXPECT_EQ(FreshPanel(image).Spinner(kSpinDropoutDelay), c.shown);
    }
    image[0x167] = 0xFF;
    image[0x168] = 0xFF;
    const SettingsPanel panel = FreshPanel(image);
    panel.Store(image);
    EXPECT_EQ(image[0x167], 0x2C);
    EXPECT_EQ(image[0x168], 0x01);
}

TEST_F(Settings, LanguageChangeKeepsPositions)
{
    SettingsPanel panel = FreshPanel(image);
    // Calling Setup again after a language change rebuilds the texts but keeps each list's
    // position.
    gbytLanguage = kChinese;
    panel.Setup(ProgrammedChannels(image));
    EXPECT_EQ(panel.List(kSetBeep).SelectedText(), "开");
    EXPECT_EQ(panel.List(kSetVoiceAnnounce).SelectedText(), "中文");
    EXPECT_EQ(panel.List(kSetRevertChannel).SelectedText(), "选定＋当前通话");
}

TEST_F(Settings, PriorityChannelsStayAscendingAndKeepTheirSelection)
{
    SettingsPanel panel = FreshPanel(image);
    const auto& list = panel.List(kSetPriorityChannel);
    // The channels are added out of order and include a duplicate 3; the list stays ascending with
    // no repeats and nothing selected.
    for (int channel : { 9, 3, 12, 3, 1, 16, 10 })
        panel.AddPriorityChannel(channel);
    EXPECT_EQ(list.items, (std::vector<std::string> { "1", "3", "9", "10", "12", "16" }));
    EXPECT_EQ(list.selected, -1);

    // The selection follows channel 9 as items are inserted or removed before and after it;
    // removing an absent channel, or adding one already present, changes nothing.
    ASSERT_TRUE(panel.Select(kSetPriorityChannel, 2)); // 9
    panel.AddPriorityChannel(2); // before it
    panel.AddPriorityChannel(11); // after it
    panel.RemovePriorityChannel(1); // before it
    panel.RemovePriorityChannel(5); // not in the list
    panel.AddPriorityChannel(9); // already there
    EXPECT_EQ(list.items, (std::vector<std::string> { "2", "3", "9", "10", "11", "12", "16" }));
    EXPECT_EQ(list.SelectedText(), "9");

    // Removing the selected channel clears the selection; emptying the list and adding again
    // leaves a single item.
    panel.RemovePriorityChannel(9);
    EXPECT_EQ(list.selected, -1);
    EXPECT_EQ(list.items, (std::vector<std::string> { "2", "3", "10", "11", "12", "16" }));
    for (int channel : { 16, 2, 12, 3, 11, 10 })
        panel.RemovePriorityChannel(channel);
    EXPECT_TRUE(list.items.empty());
    panel.AddPriorityChannel(4);
    EXPECT_EQ(list.items, (std::vector<std::string> { "4" }));
}

} // namespace
