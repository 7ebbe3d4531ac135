#include "document_changes.h"

#include "channel.h"
#include "embedded_message.h"
#include "settings.h"

DocumentChanges ChangesBetween(const MemoryImage& before, const MemoryImage& after)
{
    DocumentChanges changes;
    for (int channel = 1; channel <= kZq614.channelCount; ++channel)
        if (!(ReadRawChannel(before, channel) == ReadRawChannel(after, channel)))
            changes.channels.push_back(channel);
    // An image as shown reads the same settings whatever a panel showed before.
    changes.settings = ReadSettings(before, {}) != ReadSettings(after, {})
        || ListProgrammedChannels(before) != ListProgrammedChannels(after);
    changes.message = !(ReadEmbeddedMessage(before) == ReadEmbeddedMessage(after));
    return changes;
}
