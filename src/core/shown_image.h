// The image as shown: every channel record and setting in the form that
// storing the display writes. An image that comes in (a new document, a file,
// a read) is brought into that form once; the Document's edits keep it there.
// So "the image", "what the grid and the panel show" and "what Save writes"
// are one thing.
#pragma once

#include "frequency.h"
#include "memory_image.h"
#include "settings.h"

// Shows the image in a panel that showed `shownBefore` (ReadSettings) and
// stores what is shown back: each channel through ReadChannel/WriteChannel,
// the settings through ReadSettings/WriteSettings. Other bytes stay. Returns
// the settings shown.
Settings NormaliseImage(MemoryImage& image, const Settings& shownBefore, const Band& band);
