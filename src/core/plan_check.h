// A programming against a channel plan: the channels a new document gets
// from a plan, and the findings of a check of any programming against one.
#pragma once

#include "channel.h"
#include "channel_edits.h"
#include "channel_plan.h"
#include "memory_image.h"
#include "radio_profile.h"
#include "tone.h"

#include <string>
#include <vector>

// The radio's channels 1, 2, ... as the plan's channels from the one at
// position `from` (1 = the first) on, as many as the plan has left (the rest
// empty): simplex, Narrow on a 12.5 kHz channel, Low power where the plan's
// limit is under 5 W, `tone` as both Dec. and Enc.; a channel the plan
// allows only to receive has no transmit frequency.
std::vector<Channel> PlanChannels(
    const ChannelPlan& plan, int from, const Tone& tone, const RadioProfile& profile);

struct PlanFinding {
    enum class Kind {
        kNotInPlan, // a receive or transmit frequency that is no channel of the plan
        kDuplex, // transmit differs from receive where the plan is simplex
        kWide, // Wide where the plan's channel is 12.5 kHz
        kPower, // High where the plan's limit is under 5 W
        kReceiveOnly, // a transmit frequency on a channel the plan allows only to receive
    };
    int channel = 0;
    Kind kind = Kind::kNotInPlan;
    // The grid's cell the finding is about: the frequency not in the plan,
    // Tx Freq for duplex and receive-only, Bandwidth, Tx Power.
    ChannelField field = ChannelField::kRxFrequency;
    std::string text;
};

// "not-in-plan", "duplex", "wide", "power", "receive-only".
const char* PlanFindingKey(PlanFinding::Kind kind);

// The findings for the programmed channels of `image`, by channel and in
// the order of the kinds above, worded in `language`.
std::vector<PlanFinding> CheckAgainstPlan(const MemoryImage& image, const ChannelPlan& plan,
    const RadioProfile& profile, Language language);
