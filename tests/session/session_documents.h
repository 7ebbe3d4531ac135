// The documents the session's tests start from.
#pragma once

#include "core/document.h"

#include <gtest/gtest.h>

#include <vector>

// Channel 1 transmits, channel 2 only receives, channel 3 is empty, channel
// 16 (the last) transmits; every other channel is empty.
inline Document GridDocument()
{
    Document document;
    std::vector<int> all;
    for (int channel = 1; channel <= document.Profile().channelCount; ++channel)
        all.push_back(channel);
    EXPECT_TRUE(document.ClearChannels(all).Ok());
    EXPECT_TRUE(document.SetRxFrequency(1, Frequency::FromMegahertz(439)).Ok());
    EXPECT_TRUE(document.SetRxFrequency(2, Frequency::FromMegahertz(440)).Ok());
    EXPECT_TRUE(document.SetTxFrequency(2, std::nullopt).Ok());
    EXPECT_TRUE(document.SetRxFrequency(16, Frequency::FromMegahertz(441)).Ok());
    return document;
}
