// The channel sheet (session/channel_sheet.h) for the page's print section.
#pragma once

#include <emscripten/val.h>

#include <string>

class Document;

// { caption, printed, channelsTitle, headers, channels, noChannels,
// featuresTitle, features: [{ left, right }] with each { caption, value },
// messageTitle, message }: the texts in `language`, dated year-month-day.
emscripten::val ChannelSheetAnswer(const Document& document, const std::string& language,
    const std::string& caption, int year, int month, int day);
