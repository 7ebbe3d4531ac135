#include "programming_merge.h"

#include "channel.h"
#include "embedded_message.h"
#include "settings.h"

MemoryImage MergeProgramming(
    const MemoryImage& programming, const MemoryImage& radio, const RadioProfile& profile)
{
    MemoryImage merged = radio;
    for (int channel = 1; channel <= profile.channelCount; ++channel)
        WriteChannel(merged, channel, ReadChannel(programming, channel, profile.band));
    WriteSettings(merged, ReadSettings(programming, Settings {}));
    WriteEmbeddedMessage(merged, ReadEmbeddedMessage(programming));
    return merged;
}
