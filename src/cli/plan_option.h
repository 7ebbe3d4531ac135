// --plan ID|FILE and --tone T, as `zq614 new` and `zq614 check` take them.
#pragma once

#include "core/channel_plan.h"
#include "core/tone.h"

#include <optional>
#include <string>

// A built-in plan by its id, or a plan file. Empty, with `error` set, for an
// unknown id, a file that cannot be read or one that is no plan.
std::optional<ChannelPlan> LoadPlan(const std::string& idOrFile, std::string& error);

// The tone as the channel grid's lists show it ("67.0", "D023N"); empty for
// a text the lists do not hold.
std::optional<Tone> ParseToneOption(const std::string& text);
