#include "plan_check.h"

#include "text_ids.h"
#include "texts.h"

namespace {

const PlanChannel* ChannelAt(const ChannelPlan& plan, Frequency frequency)
{
    for (const PlanChannel& channel : plan.channels)
        if (channel.frequency == frequency)
            return &channel;
    return nullptr;
}

bool LowPowerLimit(const PlanChannel& channel)
{
    return channel.erpLimit < kPlanLowPowerBelowWatts;
}

} // namespace

std::vector<Channel> PlanChannels(
    const ChannelPlan& plan, int from, const Tone& tone, const RadioProfile& profile)
{
    std::vector<Channel> channels(static_cast<std::size_t>(profile.channelCount));
    for (std::size_t slot = 0; slot < channels.size(); ++slot) {
        const std::size_t index = static_cast<std::size_t>(from - 1) + slot;
        if (from < 1 || index >= plan.channels.size())
            break;
        const PlanChannel& source = plan.channels[index];
        Channel channel = NewChannel(source.frequency);
        channel.decode = tone;
        channel.encode = tone;
        if (!source.transmit) {
            channel.tx.reset();
            channel.encode = Tone::None();
        }
        channel.bandwidth = source.narrow ? Bandwidth::kNarrow : Bandwidth::kWide;
        channel.power = LowPowerLimit(source) ? Power::kLow : Power::kHigh;
        channels[slot] = channel;
    }
    return channels;
}

const char* PlanFindingKey(PlanFinding::Kind kind)
{
    switch (kind) {
    case PlanFinding::Kind::kNotInPlan:
        return "not-in-plan";
    case PlanFinding::Kind::kDuplex:
        return "duplex";
    case PlanFinding::Kind::kWide:
        return "wide";
    case PlanFinding::Kind::kPower:
        return "power";
    case PlanFinding::Kind::kReceiveOnly:
        break;
    }
    return "receive-only";
}

std::vector<PlanFinding> CheckAgainstPlan(const MemoryImage& image, const ChannelPlan& plan,
    const RadioProfile& profile, Language language)
{
    std::vector<PlanFinding> findings;
    const std::string& planName = plan.Name(language);
    for (int number = 1; number <= profile.channelCount; ++number) {
        const Channel channel = ReadChannel(image, number, profile.band);
        if (!channel.Programmed())
            continue;
        const auto add = [&](PlanFinding::Kind kind, ChannelField field, int text,
                             std::vector<std::string> args) {
            findings.push_back({ number, kind, field, FormatText(text, language, args) });
        };
        const PlanChannel* receive = ChannelAt(plan, *channel.rx);
        const PlanChannel* transmit = channel.tx ? ChannelAt(plan, *channel.tx) : nullptr;
        if (!receive)
            add(PlanFinding::Kind::kNotInPlan, ChannelField::kRxFrequency, kTextFindingNotInPlan,
                { FrequencyText(*channel.rx), planName });
        if (channel.tx && !transmit && *channel.tx != *channel.rx)
            add(PlanFinding::Kind::kNotInPlan, ChannelField::kTxFrequency, kTextFindingNotInPlan,
                { FrequencyText(*channel.tx), planName });
        if (channel.tx && *channel.tx != *channel.rx && receive && receive->simplex)
            add(PlanFinding::Kind::kDuplex, ChannelField::kTxFrequency, kTextFindingDuplex,
                { FrequencyText(*channel.tx), FrequencyText(*channel.rx), receive->name });
        // Bandwidth and power are judged by the channel the radio transmits
        // on, or receives on when it does not transmit in the plan.
        const PlanChannel* governing = transmit ? transmit : receive;
        if (governing && governing->narrow && channel.bandwidth == Bandwidth::kWide)
            add(PlanFinding::Kind::kWide, ChannelField::kBandwidth, kTextFindingWide,
                { governing->name, planName });
        if (transmit && LowPowerLimit(*transmit) && channel.power == Power::kHigh)
            add(PlanFinding::Kind::kPower, ChannelField::kPower, kTextFindingPower,
                { transmit->name, planName, transmit->erpWatts });
        if (transmit && !transmit->transmit)
            add(PlanFinding::Kind::kReceiveOnly, ChannelField::kTxFrequency,
                kTextFindingReceiveOnly, { transmit->name, planName });
    }
    return findings;
}
