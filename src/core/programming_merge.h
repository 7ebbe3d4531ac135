// A programming put onto one radio's own memory: what a fleet writes to each
// radio, so that every radio keeps the bytes and bits it holds that the
// program does not interpret, and no radio gets another's.
#pragma once

#include "memory_image.h"
#include "radio_profile.h"

// `radio` with the channels, the optional features and the embedded message
// of `programming` stored onto it as the display stores them: a channel
// programmed in `programming` keeps the radio's uninterpreted bits of its
// record, one empty there is emptied as storing an empty row empties it.
MemoryImage MergeProgramming(
    const MemoryImage& programming, const MemoryImage& radio, const RadioProfile& profile);
