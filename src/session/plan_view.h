// What the channel plan dialogs show and make, the same in the window and the
// page: a plan's channels as the preview lists them, the programming New from
// Channel Plan makes, and the sentence above a check's findings.
#pragma once

#include "core/channel_plan.h"
#include "core/language.h"
#include "core/memory_image.h"
#include "core/radio_profile.h"
#include "core/tone.h"

#include <cstddef>
#include <string>
#include <vector>

struct PlanPreviewRow {
    std::string number;
    std::string name;
    std::string mhz; // "446.00625"
    std::string width; // "12.5 kHz"
    std::string power; // the limit, "0.5 W", or that the channel is for receiving only
};

// Every channel of the plan, in the plan's order.
std::vector<PlanPreviewRow> PlanPreview(const ChannelPlan& plan, Language language);

// The default memory with the radio's channels 1, 2, ... set from the plan's
// channel at position `from` on (PlanChannels).
MemoryImage PlanProgramming(
    const ChannelPlan& plan, int from, const Tone& tone, const RadioProfile& profile);

// "No findings against PMR446." or "Findings against PMR446: 3".
std::string PlanCheckSummary(const ChannelPlan& plan, std::size_t findings, Language language);
