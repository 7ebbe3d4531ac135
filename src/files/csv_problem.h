// What reading CHIRP CSV rows reports: a row this radio cannot represent
// (rejected, not read) or a value adjusted to the radio (a note, the row is
// read), by the line of the text, as a code with the details its wording
// needs. The front ends word a problem in their own language.
#pragma once

#include "core/language.h"

#include <string>
#include <vector>

enum class CsvProblemCode {
    kLocationEmpty,
    kLocationNotNumber, // details: the Location
    kLocationOutside, // details: the Location, the channel count
    kLocationRepeated, // details: the Location, the line that gave it first
    kOffRaster, // a note; details: the frequency read (MHz), the frequency it became (MHz)
    kTxOffRaster, // a note; details as kOffRaster, for the transmit frequency
    kFrequencyEmpty,
    kFrequencyNotNumber, // details: the Frequency
    kFrequencyOutside, // details: the Frequency, the band ("400-470 MHz")
    kDuplexUnknown, // details: the Duplex
    kSplitNeedsOffset,
    kOffsetNotNumber, // details: the Offset
    kSplitOutside, // details: the Offset, the band
    kDuplexOutside, // details: the Duplex, the Offset, the band
    kCrossModeUnknown, // details: the CrossMode
    kReverseTone, // details: the Tone mode
    kToneUnknown, // details: the Tone mode
    kPolarityUnknown, // details: the DtcsPolarity
    kToneValueEmpty, // details: the column that is empty, the Tone mode
    kCtcssNotListed, // details: the column, its value
    kDcsNotListed, // details: the column, its value
    kModeUnknown, // details: the Mode
    kSkipPriority, // a note: Skip P is read as scanned
    kSkipUnknown, // details: the Skip
    kPowerUnknown, // details: the Power
    kNoHeader, // details: the start of CHIRP's header line
    kHeaderLacks, // details: the column it lacks, the start of CHIRP's header line
    kQuoteOpen, // a quoted field that is never closed: the rest was not read
    kNoChannelLeft, // a pasted row after the last channel
};

struct CsvProblem {
    int line = 0; // of the text, from 1
    CsvProblemCode code = CsvProblemCode::kLocationEmpty;
    std::vector<std::string> details;

    // False for a note: the row was read with a value adjusted to the radio.
    bool Rejects() const;
};

bool operator==(const CsvProblem& left, const CsvProblem& right);

// The problem as a sentence in `language`, without its line.
std::string CsvProblemText(const CsvProblem& problem, Language language);
