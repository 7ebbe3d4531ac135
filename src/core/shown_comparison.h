// Two programmings compared as the window shows them: the channel grid's
// cells, the optional features panel's values and the embedded message's
// lines. What is not shown (bytes the program does not interpret, the tone of
// a receive-only channel, a stored value a list shows as another item) is not
// compared. A channel programmed on one side only is one difference, not one
// per field.
#pragma once

#include "channel_edits.h"
#include "language.h"
#include "memory_image.h"
#include "radio_profile.h"

#include <optional>
#include <string>
#include <vector>

struct ChannelDifference {
    int channel = 0;
    // The field whose cells differ; none when the channel is programmed on
    // one side only (then `a` and `b` are empty).
    std::optional<ChannelField> field;
    std::string a;
    std::string b;
    bool aProgrammed = true;
    bool bProgrammed = true;
};

struct SettingDifference {
    std::string label; // as the panel words it
    std::string englishLabel; // the name scripts rely on
    bool timer = false; // a number of seconds; otherwise a list's item
    std::optional<std::string> a; // nothing: the list has no selection
    std::optional<std::string> b;
};

struct MessageDifference {
    int line = 0; // 1 or 2
    std::string a; // UTF-8
    std::string b;
};

struct ShownDifferences {
    std::vector<ChannelDifference> channels;
    std::vector<SettingDifference> settings;
    std::vector<MessageDifference> message;

    bool Same() const { return channels.empty() && settings.empty() && message.empty(); }
};

// The differences of `b` against `a`, worded in `language`.
ShownDifferences CompareShown(
    const MemoryImage& a, const MemoryImage& b, const RadioProfile& profile, Language language);

// One difference as a table row or a line: where ("CH 3", "TOT[s]",
// "Message line 1"), the field ("Rx Freq"; empty for a setting, a message
// line or a channel programmed on one side only) and both sides as shown.
// `channel` is 0 and `key` the setting's English name or "message1"/
// "message2" for what is not a channel; a channel's `key` is its field's key
// or "programmed".
struct DifferenceRow {
    int channel = 0;
    std::string key;
    std::string where;
    std::string field;
    std::string a;
    std::string b;
};

std::vector<DifferenceRow> DifferenceRows(const ShownDifferences& differences, Language language);
