// What the channel grid's list cells and context menu offer, shared by the
// window and the page: the items of a list for one or several channels and
// the item a cell shows, and which of the menu's commands are offered for the
// selected channels.
#pragma once

#include "core/channel_edits.h"
#include "core/document.h"

#include <vector>

// The items a list offers for `channels` and the position of the one the
// first channel's cell shows (-1: none, or an item the list lacks). Dec. and
// Enc. offer the whole tone list; the other columns the longest list any of
// the channels offers (an empty channel offers none; BCL offers QT/DQT only
// while a channel has a decode tone).
struct ListChoice {
    std::vector<ChannelItem> items;
    int shown = -1;
};
ListChoice ChannelsListChoice(
    const Document& document, const std::vector<int>& channels, ChannelField field);

// The context menu for the selected channels (ascending, never empty).
struct ChannelMenuOffers {
    bool moveUp = false; // the first is not channel 1
    bool moveDown = false; // the last is not the last channel
    // "Set Power", "Set W/N", "Set Scan Add", "Set BCL": the longest list any
    // selected channel offers; an empty list disables the submenu.
    struct Column {
        ChannelField field;
        std::vector<ChannelItem> items;
    };
    std::vector<Column> columns;
    // "Set Dec...", "Set Enc...": offered when a selected channel's cell
    // shows a tone.
    struct ToneChoice {
        ChannelField field;
        bool offered = false;
    };
    std::vector<ToneChoice> tones;
};
ChannelMenuOffers ChannelMenuFor(const Document& document, const std::vector<int>& selected);
