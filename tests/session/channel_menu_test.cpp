// What the grid's list cells and context menu offer (session/channel_menu.h),
// as the window and the page show them.
#include "session/channel_menu.h"

#include "core/tone.h"
#include "session_documents.h"

#include <gtest/gtest.h>

namespace {

// The grid's document, with a decode tone and QT/DQT busy lockout on
// channel 1.
Document MenuDocument()
{
    Document document = GridDocument();
    EXPECT_TRUE(document.ChooseForChannels({ 1 }, ChannelField::kDecode, Tone::Ctcss(670)).Ok());
    EXPECT_TRUE(
        document.ChooseForChannels({ 1 }, ChannelField::kBusyLockout, BusyLockout::kQtDqt).Ok());
    return document;
}

TEST(ChannelMenu, OffersForTheSelectedChannels)
{
    const Document document = MenuDocument();
    const struct {
        std::vector<int> selected;
        bool moveUp;
        bool moveDown;
        std::size_t bclItems; // Off, Carrier and QT/DQT with a decode tone
        std::size_t powerItems;
        bool decode;
        bool encode;
    } cases[] = {
        { { 1 }, false, true, 3, 2, true, true },
        { { 2 }, true, true, 2, 2, true, false }, // no Tx Freq: no Enc.
        { { 3 }, true, true, 0, 0, false, false }, // an empty channel offers nothing
        { { 16 }, true, false, 2, 2, true, true }, { { 2, 3 }, true, true, 2, 2, true, false },
        { { 1, 2, 16 }, false, false, 3, 2, true, true }, // the longest list
    };
    for (const auto& c : cases) {
        const ChannelMenuOffers offers = ChannelMenuFor(document, c.selected);
        const std::string name = "channels from " + std::to_string(c.selected.front());
        EXPECT_EQ(offers.moveUp, c.moveUp) << name;
        EXPECT_EQ(offers.moveDown, c.moveDown) << name;
        ASSERT_EQ(offers.columns.size(), 4U);
        EXPECT_EQ(offers.columns[0].field, ChannelField::kPower);
        EXPECT_EQ(offers.columns[0].items.size(), c.powerItems) << name;
        EXPECT_EQ(offers.columns[3].field, ChannelField::kBusyLockout);
        EXPECT_EQ(offers.columns[3].items.size(), c.bclItems) << name;
        ASSERT_EQ(offers.tones.size(), 2U);
        EXPECT_EQ(offers.tones[0].field, ChannelField::kDecode);
        EXPECT_EQ(offers.tones[0].offered, c.decode) << name;
        EXPECT_EQ(offers.tones[1].field, ChannelField::kEncode);
        EXPECT_EQ(offers.tones[1].offered, c.encode) << name;
    }
}

TEST(ChannelMenu, TheListACellShowsAndItsItem)
{
    const Document document = MenuDocument();
    const ListChoice bcl = ChannelsListChoice(document, { 1 }, ChannelField::kBusyLockout);
    ASSERT_EQ(bcl.items.size(), 3U);
    EXPECT_EQ(bcl.shown, 2); // QT/DQT
    const ListChoice decode = ChannelsListChoice(document, { 1 }, ChannelField::kDecode);
    EXPECT_EQ(decode.items.size(), ToneList().size());
    ASSERT_GE(decode.shown, 0);
    EXPECT_EQ(decode.items[static_cast<std::size_t>(decode.shown)], ChannelItem(Tone::Ctcss(670)));
    // Enc. without Tx Freq shows nothing; the tone list is offered all the same.
    const ListChoice encode = ChannelsListChoice(document, { 2 }, ChannelField::kEncode);
    EXPECT_EQ(encode.items.size(), ToneList().size());
    EXPECT_EQ(encode.shown, -1);
    // An empty channel: nothing shown, nothing offered but the tones.
    EXPECT_TRUE(ChannelsListChoice(document, { 3 }, ChannelField::kPower).items.empty());
    EXPECT_EQ(ChannelsListChoice(document, { 3 }, ChannelField::kPower).shown, -1);
    // Several channels: the first one's item, in the longest list.
    const ListChoice several = ChannelsListChoice(document, { 16, 1 }, ChannelField::kBusyLockout);
    EXPECT_EQ(several.items.size(), 3U);
    EXPECT_EQ(several.shown, 0); // channel 16: Off
    EXPECT_TRUE(ChannelsListChoice(document, { 1 }, ChannelField::kRxFrequency).items.empty());
}

} // namespace
