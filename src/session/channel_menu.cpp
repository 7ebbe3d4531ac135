#include "channel_menu.h"

#include "core/tone.h"

#include <algorithm>

namespace {

std::vector<int> ValidChannels(const Document& document, const std::vector<int>& channels)
{
    std::vector<int> valid;
    for (int channel : channels)
        if (channel >= 1 && channel <= document.Profile().channelCount)
            valid.push_back(channel);
    return valid;
}

} // namespace

ListChoice ChannelsListChoice(
    const Document& document, const std::vector<int>& channels, ChannelField field)
{
    ListChoice choice;
    const std::vector<int> valid = ValidChannels(document, channels);
    if (field == ChannelField::kRxFrequency || field == ChannelField::kTxFrequency)
        return choice;
    if (field == ChannelField::kDecode || field == ChannelField::kEncode) {
        for (const Tone& tone : ToneList())
            choice.items.emplace_back(tone);
    } else {
        for (int channel : valid) {
            std::vector<ChannelItem> offered = ListItems(document.ChannelAt(channel), field);
            if (offered.size() > choice.items.size())
                choice.items = std::move(offered);
        }
    }
    if (!valid.empty())
        if (const std::optional<ChannelItem> shown
            = ShownItem(document.ChannelAt(valid.front()), field)) {
            const auto found = std::find(choice.items.begin(), choice.items.end(), *shown);
            if (found != choice.items.end())
                choice.shown = static_cast<int>(found - choice.items.begin());
        }
    return choice;
}

ChannelMenuOffers ChannelMenuFor(const Document& document, const std::vector<int>& selected)
{
    ChannelMenuOffers offers;
    const std::vector<int> channels = ValidChannels(document, selected);
    if (!channels.empty()) {
        offers.moveUp = channels.front() > 1;
        offers.moveDown = channels.back() < document.Profile().channelCount;
    }
    for (ChannelField field : { ChannelField::kPower, ChannelField::kBandwidth,
             ChannelField::kScanAdd, ChannelField::kBusyLockout })
        offers.columns.push_back({ field, ChannelsListChoice(document, channels, field).items });
    for (ChannelField field : { ChannelField::kDecode, ChannelField::kEncode }) {
        const bool offered = std::any_of(channels.begin(), channels.end(),
            [&](int channel) { return ShownItem(document.ChannelAt(channel), field).has_value(); });
        offers.tones.push_back({ field, offered });
    }
    return offers;
}
