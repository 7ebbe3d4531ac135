// The channel sheet that printing gives: the caption, the date of printing,
// every programmed channel with all its columns as the grid shows them, the
// optional features with the values the panel shows, and the two embedded
// message lines, worded in a language. The window paints it on paper or in a
// PDF, the page puts it into the section its print stylesheet shows.
#pragma once

#include "core/document.h"
#include "core/language.h"

#include <string>
#include <vector>

struct CalendarDate {
    int year = 0;
    int month = 0; // 1 to 12
    int day = 0; // 1 to 31
};

// A feature's caption and the value the panel shows ("" for none).
struct SheetFeature {
    std::string caption;
    std::string value;
};

// A line of the features table: a feature of the first half beside one of
// the second, which is empty when the first half has one more.
struct SheetFeatureRow {
    SheetFeature left;
    SheetFeature right;
};

struct ChannelSheet {
    std::string caption;
    std::string printed; // "Printed: " and the date as YYYY-MM-DD
    std::string channelsTitle;
    std::vector<std::string> headers; // the grid's column captions, "CH." first
    // One row per programmed channel: its number, then its cells as the grid
    // shows them.
    std::vector<std::vector<std::string>> channels;
    std::string noChannels; // stands in for the table when no channel is programmed
    std::string featuresTitle;
    // The lists, then the timers, in two halves side by side.
    std::vector<SheetFeatureRow> features;
    std::string messageTitle;
    std::vector<std::string> message; // the two lines; control characters shown as "?"
};

// The sheet of the document as the window and the page show it, headed by
// `caption` and dated `date`.
ChannelSheet BuildChannelSheet(
    const Document& document, Language language, const std::string& caption, CalendarDate date);
