// Module-level state shared by the whole program.
#pragma once

#include <cstdint>
#include <string>

constexpr std::uint8_t kEnglish = 0;
constexpr std::uint8_t kChinese = 1;

extern std::uint8_t gbytLanguage; // 0 English, 1 Chinese
extern std::uint8_t gbytCommPort; // 1-20
extern std::int16_t gintBandLow; // MHz
extern std::int16_t gintBandHigh; // MHz
extern std::string gstrFileName; // name or path of the current data file
extern std::uint8_t gbytCloneMode; // 0 read, 1 write, 55 after a completed transfer

constexpr std::uint8_t kCloneRead = 0;
constexpr std::uint8_t kCloneWrite = 1;
constexpr std::uint8_t kCloneDone = 55;

// Sets the band limits: gintBandHigh := 470, then gintBandLow := 400.
void InitBand();
