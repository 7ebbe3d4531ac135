#include "shown_image.h"

#include "channel.h"

Settings NormaliseImage(MemoryImage& image, const Settings& shownBefore, const Band& band)
{
    // The settings are read first: Priority CH. depends on which channels are
    // programmed, and storing a channel never changes that.
    const Settings shown = ReadSettings(image, shownBefore);
    WriteSettings(image, shown);
    for (int channel = 1; channel <= kZq614.channelCount; ++channel)
        WriteChannel(image, channel, ReadChannel(image, channel, band));
    return shown;
}
