// A fully programmed radio's memory for the benchmarks.
#pragma once

#include "core/channel.h"
#include "core/embedded_message.h"
#include "core/memory_map.h"

// 16 channels with split frequencies, CTCSS and DCS tones, mixed power,
// bandwidth and busy lockout, half of them scanned, a message and changed
// optional features.
inline MemoryImage ProgrammedImage()
{
    const Tone tones[] = { Tone::Ctcss(670), Tone::Ctcss(885), Tone::Dcs(023, false),
        Tone::Dcs(0754, true), Tone::Ctcss(1000), Tone::None() };
    MemoryImage image = DefaultImage();
    for (int channel = 1; channel <= kZq614.channelCount; ++channel) {
        Channel programmed;
        programmed.rx = Frequency { 43000000 + 200000 * channel + 1250 * (channel % 3) };
        programmed.tx = Frequency { 43500000 + 200000 * channel + 625 * (channel % 4) };
        programmed.decode = tones[channel % 6];
        programmed.encode = tones[(channel + 2) % 6];
        programmed.power = channel % 2 == 1 ? Power::kHigh : Power::kLow;
        programmed.bandwidth = channel % 5 != 0 ? Bandwidth::kWide : Bandwidth::kNarrow;
        programmed.busyLockout = static_cast<BusyLockout>(channel % 3);
        WriteChannel(image, channel, programmed);
    }
    image[kScanAddBitsAddress] = 0x55;
    image[kScanAddBitsAddress + 1] = 0xAA;
    image[kSqLevelAddress] = 5;
    image[kTotAddress] = 8;
    image[kVoxGainAddress] = 2;
    image[kPriorityAddress] = 1;
    image[kPriorityChannelAddress] = 3;
    EmbeddedMessage message = ReadEmbeddedMessage(image);
    SetMessageLineText(message, 0, "FIELD TEAM 7");
    SetMessageLineText(message, 1, "CALL BASE CH 1");
    WriteEmbeddedMessage(image, message);
    return image;
}
