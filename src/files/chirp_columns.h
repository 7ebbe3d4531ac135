// The columns of CHIRP's generic CSV layout, in CHIRP's order, which the
// reader and the writer share. Only their sources include it.
#pragma once

#include <string>

enum ChirpColumn {
    kLocation,
    kName,
    kFrequency,
    kDuplex,
    kOffset,
    kToneMode,
    kRToneFreq,
    kCToneFreq,
    kDtcsCode,
    kDtcsPolarity,
    kRxDtcsCode,
    kCrossMode,
    kMode,
    kTStep,
    kSkip,
    kPower,
    kComment,
    kUrCall,
    kRpt1Call,
    kRpt2Call,
    kDvCode,
    kChirpColumnCount
};

// The header names, as CHIRP writes them.
constexpr const char* kChirpColumnNames[kChirpColumnCount]
    = { "Location", "Name", "Frequency", "Duplex", "Offset", "Tone", "rToneFreq", "cToneFreq",
          "DtcsCode", "DtcsPolarity", "RxDtcsCode", "CrossMode", "Mode", "TStep", "Skip", "Power",
          "Comment", "URCALL", "RPT1CALL", "RPT2CALL", "DVCODE" };

// What CHIRP writes into the cross mode column of a channel that is not Cross.
constexpr const char* kUnusedCrossMode = "Tone->Tone";

// Megahertz with six decimals, as CHIRP writes frequencies: "146.520000".
std::string ChirpMegahertz(long long hertz);
