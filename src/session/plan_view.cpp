#include "plan_view.h"

#include "core/channel.h"
#include "core/plan_check.h"
#include "core/text_ids.h"
#include "core/texts.h"

std::vector<PlanPreviewRow> PlanPreview(const ChannelPlan& plan, Language language)
{
    std::vector<PlanPreviewRow> rows;
    rows.reserve(plan.channels.size());
    for (const PlanChannel& channel : plan.channels)
        rows.push_back(
            { std::to_string(channel.number), channel.name, FrequencyText(channel.frequency),
                FormatText(kTextPlanWidthKhz, language, { channel.narrow ? "12.5" : "25" }),
                channel.transmit ? FormatText(kTextPlanPowerWatts, language, { channel.erpWatts })
                                 : Text(kTextPlanReceiveOnly, language) });
    return rows;
}

MemoryImage PlanProgramming(
    const ChannelPlan& plan, int from, const Tone& tone, const RadioProfile& profile)
{
    MemoryImage image = DefaultImage();
    const std::vector<Channel> channels = PlanChannels(plan, from, tone, profile);
    for (std::size_t slot = 0; slot < channels.size(); ++slot)
        WriteChannel(image, static_cast<int>(slot) + 1, channels[slot]);
    return image;
}

std::string PlanCheckSummary(const ChannelPlan& plan, std::size_t findings, Language language)
{
    if (findings == 0)
        return FormatText(kTextPlanNoFindings, language, { plan.Name(language) });
    return FormatText(
        kTextPlanFindingsAgainst, language, { std::to_string(findings), plan.Name(language) });
}
