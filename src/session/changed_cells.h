// The channel grid's cells whose text differs from what they showed in the
// document's reference image (Document::ReferenceImage), with the text they
// showed then, for the grid to mark them.
#pragma once

#include "core/channel_edits.h"
#include "core/language.h"

#include <string>
#include <vector>

class Document;

struct ChangedCell {
    int channel = 0;
    ChannelField field = ChannelField::kRxFrequency;
    std::string before; // the cell's text in the reference image; empty for an empty cell
    std::string tip; // the cell's tooltip: "Before: 439.00000", "Before: empty"
};

// In channel and field order; a channel that became programmed or empty
// gives each of its cells whose text differs.
std::vector<ChangedCell> ChangedCells(const Document& document, Language language);
