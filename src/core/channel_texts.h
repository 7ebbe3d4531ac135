// The texts of channels, tones and the grid's list items in a language.
#pragma once

#include "channel.h"
#include "channel_edits.h"
#include "language.h"

#include <array>
#include <string>

// "None", "67.0" (tenths of a hertz with one decimal) or "D023N"/"D023I".
std::string ToneText(const Tone& tone, Language language);

// The text of an item of a list cell.
std::string ChannelItemText(const ChannelItem& item, Language language);

// The cells of a channel row in ChannelField order: all empty for an empty
// channel, Tx Freq and Enc. empty for a receive-only one.
using ChannelRowTexts = std::array<std::string, kChannelFieldCount>;
ChannelRowTexts ChannelTexts(const Channel& channel, Language language);

// The column header of a field ("Rx Freq", ...), and of the channel number
// column before them ("CH.").
std::string ChannelFieldLabel(ChannelField field, Language language);
std::string ChannelNumberLabel(Language language);

// The field's key in JSON and for scripts: "rx", "tx", "dec", "enc",
// "power", "wn", "scan", "bcl".
const char* ChannelFieldKey(ChannelField field);
