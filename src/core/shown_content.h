// What a freshly opened window shows of an image: its channels, the optional
// features panel (showing nothing before) and the embedded message.
#pragma once

#include "channel.h"
#include "embedded_message.h"
#include "memory_image.h"
#include "radio_profile.h"
#include "settings.h"

#include <vector>

struct ShownContent {
    ShownContent(const MemoryImage& image, const RadioProfile& profile);

    std::vector<Channel> channels; // channel n at n - 1
    std::vector<int> programmed;
    Settings settings;
    EmbeddedMessage message;
};
