#include "changed_cells.h"

#include "core/channel_texts.h"
#include "core/document.h"
#include "core/shown_comparison.h"
#include "core/text_ids.h"
#include "core/texts.h"

namespace {

ChangedCell MarkedCell(
    int channel, ChannelField field, const std::string& before, Language language)
{
    const std::string shown = before.empty() ? Text(kTextEmpty, language) : before;
    return { channel, field, before, FormatText(kTextChangedBefore, language, { shown }) };
}

} // namespace

std::vector<ChangedCell> ChangedCells(const Document& document, Language language)
{
    const RadioProfile& profile = document.Profile();
    const ShownDifferences differences
        = CompareShown(document.ReferenceImage(), document.Image(), profile, language);
    std::vector<ChangedCell> cells;
    for (const ChannelDifference& difference : differences.channels) {
        if (difference.field) {
            cells.push_back(
                MarkedCell(difference.channel, *difference.field, difference.a, language));
            continue;
        }
        // Programmed on one side only: the comparison names the channel, the
        // grid marks each cell that shows another text.
        const ChannelRowTexts before = ChannelTexts(
            ReadChannel(document.ReferenceImage(), difference.channel, profile.band), language);
        const ChannelRowTexts now = ChannelTexts(document.ChannelAt(difference.channel), language);
        for (std::size_t field = 0; field < before.size(); ++field)
            if (before[field] != now[field])
                cells.push_back(MarkedCell(
                    difference.channel, static_cast<ChannelField>(field), before[field], language));
    }
    return cells;
}
