// Arbitrary text as a channel plan file: it is read or refused, never more.
// A plan that is read has channels inside the band, each number and
// frequency once, and a programming made from it passes its check; a
// refusal can be worded in both languages.
#include "core/channel_plan.h"
#include "core/document.h"
#include "core/plan_check.h"
#include "core/radio_profile.h"

#include <cstdlib>
#include <set>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const Result<ChannelPlan> plan = ParseChannelPlan(text, kZq614.band);
    if (!plan) {
        if (ErrorText(plan.Failure(), Language::kEnglish).empty()
            || ErrorText(plan.Failure(), Language::kChinese).empty())
            std::abort();
        return 0;
    }
    std::set<int> numbers;
    for (const PlanChannel& channel : plan.Value().channels) {
        if (channel.frequency < kZq614.band.low || channel.frequency > kZq614.band.high
            || !numbers.insert(channel.number).second)
            std::abort();
    }
    MemoryImage image = Document().Image();
    const std::vector<Channel> channels = PlanChannels(plan.Value(), 1, Tone::None(), kZq614);
    for (std::size_t slot = 0; slot < channels.size(); ++slot)
        WriteChannel(image, static_cast<int>(slot) + 1, channels[slot]);
    // A programming made from a plan has nothing to find against it.
    if (!CheckAgainstPlan(image, plan.Value(), kZq614, Language::kEnglish).empty())
        std::abort();
    return 0;
}
