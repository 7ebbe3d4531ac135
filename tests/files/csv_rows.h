// Channels and CSV problems as the tests' tables write them: a channel as the
// grid shows it in English, a problem printed with its line, code and details.
#pragma once

#include "core/channel.h"
#include "core/channel_texts.h"
#include "files/csv_problem.h"

#include <ostream>

// The channel that shows these texts ("" for an empty cell).
Channel ChannelFromTexts(const ChannelRowTexts& texts);

ChannelRowTexts EnglishTexts(const Channel& channel);

// For GoogleTest's messages.
void PrintTo(const CsvProblem& problem, std::ostream* out);
