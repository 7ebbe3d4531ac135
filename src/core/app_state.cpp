#include "app_state.h"

std::uint8_t gbytLanguage = kChinese;
std::uint8_t gbytCommPort = 1;
// The band limits are set by InitBand; they start at the same values so that
// the codecs are usable before it runs.
std::int16_t gintBandLow = 400;
std::int16_t gintBandHigh = 470;
std::string gstrFileName;
std::uint8_t gbytCloneMode = kCloneRead;

void InitBand()
{
    gintBandHigh = 470;
    gintBandLow = 400;
}
