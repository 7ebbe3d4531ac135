// What an operation of the Document changed, so that a view refreshes just
// that part.
#pragma once

#include "memory_image.h"

#include <vector>

struct DocumentChanges {
    std::vector<int> channels; // channels whose record or scan-add bit changed, ascending
    bool settings = false; // a setting, or the channels that Priority CH. offers
    bool message = false;
    bool document = false; // another document: file name, origin, saved snapshot

    bool Any() const { return !channels.empty() || settings || message || document; }
};

// The changes between two images as shown; `document` stays false.
DocumentChanges ChangesBetween(const MemoryImage& before, const MemoryImage& after);
