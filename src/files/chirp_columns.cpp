#include "chirp_columns.h"

#include <cstdio>

std::string ChirpMegahertz(long long hertz)
{
    constexpr long long kHertzPerMegahertz = 1000000;
    // Formatted by hand so that the process locale cannot change the point.
    char text[32];
    std::snprintf(
        text, sizeof text, "%lld.%06lld", hertz / kHertzPerMegahertz, hertz % kHertzPerMegahertz);
    return text;
}
