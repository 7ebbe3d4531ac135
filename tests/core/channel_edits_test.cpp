#include "core/channel_edits.h"
#include "core/channel_texts.h"

#include <gtest/gtest.h>

namespace {

ChannelRowTexts English(const Channel& channel)
{
    return ChannelTexts(channel, Language::kEnglish);
}

std::vector<std::string> ItemTexts(const Channel& channel, ChannelField field)
{
    std::vector<std::string> texts;
    for (const ChannelItem& item : ListItems(channel, field))
        texts.push_back(ChannelItemText(item, Language::kEnglish));
    return texts;
}

Channel Programmed()
{
    Channel channel = NewChannel({ 43912500 });
    channel.tx = std::nullopt;
    channel.decode = Tone::Ctcss(670);
    channel.power = Power::kLow;
    channel.bandwidth = Bandwidth::kNarrow;
    channel.scanAdd = ScanAdd::kNo;
    channel.busyLockout = BusyLockout::kQtDqt;
    return channel;
}

TEST(ChannelEdits, ReceiveFrequencyMakesANewChannelOrChangesOnlyItself)
{
    Channel channel;
    EnterRxFrequency(channel, Frequency { 40000000 });
    EXPECT_EQ(English(channel),
        (ChannelRowTexts {
            "400.00000", "400.00000", "None", "None", "High", "Wide", "Yes", "Off" }));

    channel = Programmed();
    Channel expected = channel;
    expected.rx = Frequency { 44500000 };
    EnterRxFrequency(channel, Frequency { 44500000 });
    EXPECT_EQ(channel, expected);

    EnterRxFrequency(channel, std::nullopt);
    EXPECT_FALSE(channel.Programmed());
    EXPECT_EQ(English(channel), ChannelRowTexts {});
}

TEST(ChannelEdits, TransmitFrequencyCarriesTheEncodeTone)
{
    Channel channel = NewChannel({ 43912500 });
    channel.encode = Tone::Dcs(023, false);
    EnterTxFrequency(channel, std::nullopt);
    EXPECT_FALSE(channel.tx);
    EXPECT_EQ(ShownItem(channel, ChannelField::kEncode), std::nullopt);
    EnterTxFrequency(channel, Frequency { 44500000 });
    EXPECT_EQ(channel.encode, Tone::None());
    channel.encode = Tone::Dcs(023, false);
    EnterTxFrequency(channel, Frequency { 44600000 });
    EXPECT_EQ(channel.encode, Tone::Dcs(023, false));

    Channel empty;
    EnterTxFrequency(empty, Frequency { 44500000 });
    EXPECT_FALSE(empty.Programmed());
}

TEST(ChannelEdits, ListsOfferTheirItemsInDisplayOrder)
{
    const Channel channel = Programmed();
    EXPECT_EQ(
        ItemTexts(channel, ChannelField::kPower), (std::vector<std::string> { "High", "Low" }));
    EXPECT_EQ(ItemTexts(channel, ChannelField::kBandwidth),
        (std::vector<std::string> { "Wide", "Narrow" }));
    EXPECT_EQ(
        ItemTexts(channel, ChannelField::kScanAdd), (std::vector<std::string> { "No", "Yes" }));
    EXPECT_EQ(ItemTexts(channel, ChannelField::kBusyLockout),
        (std::vector<std::string> { "Off", "Carrier", "QT/DQT" }));
    EXPECT_EQ(ListItems(channel, ChannelField::kDecode).size(), 265u);
    EXPECT_TRUE(ListItems(channel, ChannelField::kEncode).empty()) << "no transmit frequency";
    EXPECT_TRUE(ListItems(channel, ChannelField::kRxFrequency).empty());
    EXPECT_TRUE(ListItems(Channel {}, ChannelField::kPower).empty());
    EXPECT_EQ(ShownItem(channel, ChannelField::kBusyLockout), ChannelItem { BusyLockout::kQtDqt });
}

TEST(ChannelEdits, BusyLockoutOnTonesNeedsADecodeTone)
{
    Channel channel = Programmed();
    ASSERT_TRUE(ChooseItem(channel, ChannelField::kDecode, Tone::Dcs(023, false)));
    EXPECT_EQ(channel.busyLockout, BusyLockout::kQtDqt);

    ASSERT_TRUE(ChooseItem(channel, ChannelField::kDecode, Tone::None()));
    EXPECT_EQ(channel.busyLockout, BusyLockout::kOff);
    EXPECT_EQ(ItemTexts(channel, ChannelField::kBusyLockout),
        (std::vector<std::string> { "Off", "Carrier" }));
    EXPECT_FALSE(ChooseItem(channel, ChannelField::kBusyLockout, BusyLockout::kQtDqt));

    ASSERT_TRUE(ChooseItem(channel, ChannelField::kBusyLockout, BusyLockout::kCarrier));
    ASSERT_TRUE(ChooseItem(channel, ChannelField::kDecode, Tone::None()));
    EXPECT_EQ(channel.busyLockout, BusyLockout::kCarrier);
}

TEST(ChannelEdits, ACellTakesOnlyWhatItsListOffers)
{
    Channel channel = Programmed();
    const Channel before = channel;
    EXPECT_FALSE(ChooseItem(channel, ChannelField::kEncode, Tone::None()))
        << "no transmit frequency";
    EXPECT_FALSE(ChooseItem(channel, ChannelField::kDecode, Tone::Ctcss(0))) << "not in the list";
    EXPECT_FALSE(ChooseItem(channel, ChannelField::kPower, Bandwidth::kWide));
    EXPECT_FALSE(ChooseItem(channel, ChannelField::kTxFrequency, Power::kHigh));
    EXPECT_EQ(channel, before);
    ASSERT_TRUE(ChooseItem(channel, ChannelField::kScanAdd, ScanAdd::kYes));
    EXPECT_EQ(channel.scanAdd, ScanAdd::kYes);
}

TEST(ChannelEdits, ImportedChannelKeepsTheBusyLockoutItReplaces)
{
    Channel withTone = Programmed();
    Channel noTone = Programmed();
    noTone.decode = Tone::None();
    const auto base = [](BusyLockout lockout) {
        Channel channel = Programmed();
        channel.busyLockout = lockout;
        return channel;
    };
    const struct {
        Channel replaced;
        const Channel& imported;
        BusyLockout expected;
    } cases[] = {
        { Channel {}, withTone, BusyLockout::kOff },
        { base(BusyLockout::kCarrier), noTone, BusyLockout::kCarrier },
        { base(BusyLockout::kQtDqt), withTone, BusyLockout::kQtDqt },
        { base(BusyLockout::kQtDqt), noTone, BusyLockout::kOff },
        { base(BusyLockout::kOff), withTone, BusyLockout::kOff },
    };
    for (const auto& c : cases) {
        Channel expected = c.imported;
        expected.busyLockout = c.expected;
        EXPECT_EQ(ImportedChannel(c.replaced, c.imported), expected);
    }
}

} // namespace
