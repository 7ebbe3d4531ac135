#include "shown_content.h"

ShownContent::ShownContent(const MemoryImage& image, const RadioProfile& profile)
    : programmed(ListProgrammedChannels(image))
    , settings(ReadSettings(image, Settings {}))
    , message(ReadEmbeddedMessage(image))
{
    for (int channel = 1; channel <= profile.channelCount; ++channel)
        channels.push_back(ReadChannel(image, channel, profile.band));
}
