/*
 * Checks the settings record codec. ReadSettings turns a memory image into Settings, and the
 * Settings it is given as a starting state keeps its values wherever a stored byte matches no list
 * position. WriteSettings puts Settings back into an image, and ViewSettingList renders one list
 * as a label, its items and an optional selected index. Each test starts from the fixture's
 * DefaultImage, changes single bytes, then reads, views and writes back, comparing bytes or the
 * shown text. SelectSettingPosition and SettingPosition make choices by position, and one test
 * walks every position of every list through a write and a read.
 */
#include "core/channel.h"
#include "core/settings.h"
#include "core/settings_texts.h"

#include <gtest/gtest.h>

namespace {

using List = Settings::List;

// Returns the text of the selected item, or the marker "(none)" when the view has no selection;
// at() throws rather than reading past the items if the selected index is out of range.
std::string Shown(const Settings& settings, List list, const std::vector<int>& programmed = {},
    Language language = Language::kEnglish)
{
    const SettingListView view = ViewSettingList(settings, list, programmed, language);
    return view.selected ? view.items.at(static_cast<std::size_t>(*view.selected)) : "(none)";
}

class SettingsRecordTest : public testing::Test {
protected:
    // Each test gets its own copy of the default image, so byte edits made in one test never reach
    // another.
    MemoryImage m_image = DefaultImage();
};

TEST_F(SettingsRecordTest, DefaultImageShowsTheDefaultFeatures)
{
    const Settings settings = ReadSettings(m_image, Settings {});
    // One expected text per entry of Settings::kLists, in the same order; the "(none)" entry is a
    // list that has no selection.
    const char* expected[] = { "60", "3", "On", "Off", "On", "Chinese", "Off", "0.5", "Off", "Off",
        "(none)", "Selected + Talk Back" };
    for (std::size_t index = 0; index < std::size(Settings::kLists); ++index)
        EXPECT_EQ(Shown(settings, Settings::kLists[index]), expected[index]) << index;
    EXPECT_FALSE(ViewSettingList(settings, List::kPriorityChannel, {}, Language::kEnglish).enabled);
    EXPECT_EQ(settings.dropoutDelaySeconds, 3);
    EXPECT_EQ(settings.txDwellSeconds, 3);
    // The same position renders in the requested language; only the text changes.
    EXPECT_EQ(Shown(settings, List::kVoiceAnnounce, {}, Language::kChinese), "中文");

    // In this round trip every byte except 0x13A must come back unchanged, so any value that the
    // read normalises shows up as a byte difference.
    MemoryImage stored = m_image;
    WriteSettings(stored, settings);
    MemoryImage expectedImage = m_image;
    expectedImage[0x13A] = 0; // the stored 5 shows as Off
    EXPECT_EQ(stored, expectedImage);
}

// A position a list lacks keeps what the panel showed before.
TEST_F(SettingsRecordTest, FailedStepsKeepWhatThePanelShowed)
{
    // These two starting states are passed as the before argument, to show which values survive a
    // byte that matches no position.
    Settings fixedTalkBack = ReadSettings(m_image, Settings {});
    fixedTalkBack.priority = PriorityScan::kFixed;
    fixedTalkBack.revertChannel = RevertChannel::kPriorityTalkBack;
    Settings sqFive = ReadSettings(m_image, Settings {});
    sqFive.sqLevel = 5;
    // Each case sets the SQ, priority and revert bytes, reads with a given starting state and
    // expects the shown SQ and revert texts. For example, SQ byte 10 lies past the list: a fresh
    // start has no selection, while sqFive keeps its 5. Byte 11 shows 0, so different out-of-range
    // bytes give different results. Revert 9 under priority 2 shows position 0, "Priority".
    const struct {
        const char* what;
        std::uint8_t sq, priority, revert;
        Settings before;
        const char* sqShown;
        const char* revertShown;
    } cases[] = {
        { "fresh, SQ 10", 10, 0, 0, Settings {}, "(none)", "Selected" },
        { "SQ 10 keeps 5", 10, 0, 0, sqFive, "5", "Selected" },
        { "SQ 11 shows 0", 11, 0, 0, sqFive, "0", "Selected" },
        { "fresh, revert 3 under Off", 3, 0, 3, Settings {}, "3", "Selected" },
        { "revert 3 under Selected keeps its text", 3, 2, 3, fixedTalkBack, "3",
            "Priority + Talk Back " },
        { "revert 2 under Off takes the first", 3, 0, 2, fixedTalkBack, "3", "Selected" },
        { "revert 9 shows position 0", 3, 2, 9, fixedTalkBack, "3", "Priority" },
    };
    // m_image is edited in place, so each case overwrites the same three bytes before it reads.
    for (const auto& c : cases) {
        m_image[0x134] = c.sq;
        m_image[0x160] = c.priority;
        m_image[0x164] = c.revert;
        const Settings shown = ReadSettings(m_image, c.before);
        EXPECT_EQ(Shown(shown, List::kSqLevel), c.sqShown) << c.what;
        EXPECT_EQ(Shown(shown, List::kRevertChannel), c.revertShown) << c.what;
        MemoryImage stored = m_image;
        WriteSettings(stored, shown);
        // This holds only where sqLevel came out empty, as in the fresh SQ 10 case; in the other
        // cases the shown value is written.
        if (!shown.sqLevel) {
            EXPECT_EQ(stored[0x134], c.sq) << "a list without a selection keeps its byte";
        }
    }
}

TEST_F(SettingsRecordTest, PriorityChannelMustBeProgrammed)
{
    m_image[0x160] = 1; // Fixed
    m_image[0x161] = 5;
    // Channel 5 is not programmed yet, so the read leaves priorityChannel empty even though Fixed
    // priority enables the list, and the write replaces the byte with 0xFF.
    Settings settings = ReadSettings(m_image, Settings {});
    EXPECT_FALSE(settings.priorityChannel);
    EXPECT_TRUE(ViewSettingList(settings, List::kPriorityChannel, {}, Language::kEnglish).enabled);
    MemoryImage stored = m_image;
    WriteSettings(stored, settings);
    EXPECT_EQ(stored[0x161], 0xFF);

    // The channels are written in the order 7, then 5; the view still lists them as 5, 7, and the
    // stored 5 is now found at position 0.
    for (int channel : { 7, 5 })
        WriteChannel(m_image, channel, NewChannel({ 43912500 }));
    settings = ReadSettings(m_image, Settings {});
    EXPECT_EQ(settings.priorityChannel, 5);
    const SettingListView view = ViewSettingList(
        settings, List::kPriorityChannel, ListProgrammedChannels(m_image), Language::kEnglish);
    EXPECT_EQ(view.items, (std::vector<std::string> { "5", "7" }));
    EXPECT_EQ(view.selected, 0);
}

TEST_F(SettingsRecordTest, TimersShowAtMost300)
{
    // The low byte is at 0x167 and the high byte at 0x168, as the check after writing combines
    // them. 0x012C is 300, so 0x012D and larger read as 300, 0x012B reads as 299, and the written
    // bytes equal the shown value.
    const struct {
        std::uint8_t low, high;
        int shown;
    } cases[] = { { 0x2C, 0x01, 300 }, { 0x2D, 0x01, 300 }, { 0xFF, 0x7F, 300 },
        { 0xFF, 0xFF, 300 }, { 0x00, 0x00, 0 }, { 0x2B, 0x01, 299 } };
    for (const auto& c : cases) {
        m_image[0x167] = c.low;
        m_image[0x168] = c.high;
        const Settings settings = ReadSettings(m_image, Settings {});
        EXPECT_EQ(settings.txDwellSeconds, c.shown);
        MemoryImage stored = m_image;
        WriteSettings(stored, settings);
        EXPECT_EQ(stored[0x167] | stored[0x168] << 8, c.shown);
    }
}

TEST_F(SettingsRecordTest, ChoosingPriorityKeepsTheRevertChoiceWhereOffered)
{
    // Priority position 1 offers revert position 3; switching to priority 2 keeps that text at
    // position 1, and priority 0 drops back to Selected and refuses position 2. A priority channel
    // position indexes the programmed list: position 1 in {3, 8} is 8, and with no programmed
    // channels position 0 fails.
    Settings settings = ReadSettings(m_image, Settings {});
    ASSERT_TRUE(SelectSettingPosition(settings, List::kPriority, 1, {}));
    ASSERT_TRUE(SelectSettingPosition(settings, List::kRevertChannel, 3, {}));
    EXPECT_EQ(Shown(settings, List::kRevertChannel), "Priority + Talk Back ");
    ASSERT_TRUE(SelectSettingPosition(settings, List::kPriority, 2, {}));
    EXPECT_EQ(Shown(settings, List::kRevertChannel), "Priority + Talk Back ");
    EXPECT_EQ(SettingPosition(settings, List::kRevertChannel, {}), 1);
    ASSERT_TRUE(SelectSettingPosition(settings, List::kPriority, 0, {}));
    EXPECT_EQ(Shown(settings, List::kRevertChannel), "Selected");
    EXPECT_FALSE(SelectSettingPosition(settings, List::kRevertChannel, 2, {}));
    EXPECT_FALSE(SelectSettingPosition(settings, List::kPriorityChannel, 0, {}));
    ASSERT_TRUE(SelectSettingPosition(settings, List::kPriorityChannel, 1, { 3, 8 }));
    EXPECT_EQ(settings.priorityChannel, 8);
}

TEST_F(SettingsRecordTest, EveryPositionIsStoredAndReadBack)
{
    // Two programmed channels give the priority channel list items to choose, so its positions are
    // tested as well.
    const std::vector<int> programmed { 2, 9 };
    for (int channel : programmed)
        WriteChannel(m_image, channel, NewChannel({ 43912500 }));
    const Settings start = ReadSettings(m_image, Settings {});
    for (List list : Settings::kLists) {
        const int count = SettingItemCount(start, list, programmed);
        for (int position = 0; position < count; ++position) {
            Settings chosen = start;
            ASSERT_TRUE(SelectSettingPosition(chosen, list, position, programmed));
            MemoryImage stored = m_image;
            WriteSettings(stored, chosen);
            // A read with a fresh starting state must give back exactly the chosen Settings, so
            // every selectable position has a byte encoding that reads back to it.
            EXPECT_EQ(ReadSettings(stored, Settings {}), chosen)
                << static_cast<int>(list) << ':' << position;
        }
    }
}

TEST_F(SettingsRecordTest, ViewsNameEveryListAndItsItems)
{
    // Item counts and item texts are fixed for each list whatever the stored value is, and the
    // label follows the language.
    const Settings settings = ReadSettings(m_image, Settings {});
    const SettingListView tot = ViewSettingList(settings, List::kTot, {}, Language::kChinese);
    EXPECT_EQ(tot.label, "发射定时[秒]");
    EXPECT_EQ(tot.items.size(), 40u);
    EXPECT_EQ(tot.items.back(), "600");
    EXPECT_EQ(
        ViewSettingList(settings, List::kTotPreAlert, {}, Language::kEnglish).items.size(), 11u);
    EXPECT_EQ(ViewSettingList(settings, List::kVoxDelay, {}, Language::kEnglish).items,
        (std::vector<std::string> { "0.3", "0.5", "1", "1.5", "2", "3" }));
    EXPECT_EQ(ViewSettingList(settings, List::kVoiceAnnounce, {}, Language::kEnglish).items,
        (std::vector<std::string> { "Off", "Chinese", "English" }));
    EXPECT_EQ(
        SettingTimerLabel(Settings::Timer::kTxDwell, Language::kEnglish), "Tx Dwell Time [s]");
}

} // namespace
