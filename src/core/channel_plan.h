// Channel plans: the channels of a licence-free service (PMR446, FRS, the
// 409 MHz public channels) or of a licence, as dated data with their
// sources. The built-in plans are the JSON files of data/plans, read when
// the program is built; a user's own plan is a file of the same form.
//
//   {"id": "pmr446", "name": {"en": "...", "zh": "..."}, "region": {...},
//    "rule": "...", "date": "2015-07-03", "sources": ["https://..."],
//    "caveat": {"en": "...", "zh": "..."},
//    "channels": [{"number": 1, "name": "PMR 1", "mhz": 446.00625,
//                  "width_khz": 12.5, "erp_w": 0.5, "simplex": true,
//                  "transmit": true}, ...]}
#pragma once

#include "error.h"
#include "frequency.h"
#include "language.h"

#include <string>
#include <vector>

constexpr std::size_t kPlanMaxChannels = 1000;

struct PlanChannel {
    int number = 0;
    std::string name;
    Frequency frequency;
    bool narrow = false; // a 12.5 kHz channel; otherwise 25 kHz
    std::string erpWatts; // the power limit as the plan writes it ("0.5")
    double erpLimit = 0; // the same, in watts
    bool simplex = true;
    bool transmit = true; // false: receive only
};

struct ChannelPlan {
    std::string id;
    std::string nameEnglish, nameChinese;
    std::string regionEnglish, regionChinese;
    std::string rule;
    std::string date;
    std::vector<std::string> sources;
    std::string caveatEnglish, caveatChinese;
    std::vector<PlanChannel> channels;

    const std::string& Name(Language language) const;
    const std::string& Region(Language language) const;
    const std::string& Caveat(Language language) const;
};

// The plan a JSON text holds, every channel inside `band`; a refusal names
// the line and the field (kJsonInvalid, kPlanInvalid).
Result<ChannelPlan> ParseChannelPlan(const std::string& json, const Band& band);

// The plans built in, in the order of their ids.
const std::vector<ChannelPlan>& BuiltInPlans();
// The built-in plan `id`, or nothing.
const ChannelPlan* FindBuiltInPlan(const std::string& id);

// A power limit under this many watts asks for Low power: the program does
// not know the radio's power in watts, and High is more than such limits.
constexpr double kPlanLowPowerBelowWatts = 5.0;
