#include "caption.h"

#include <cstdint>

std::string WindowCaption(const RadioProfile& profile, const std::string& fileName)
{
    std::string name = fileName;
    if (!name.empty() && name.back() == '\\')
        name.pop_back();
    constexpr std::int64_t kTenHertzPerMegahertz = 100000;
    return std::string(profile.modelName) + "["
        + std::to_string(profile.band.low.tenHertz / kTenHertzPerMegahertz) + " - "
        + std::to_string(profile.band.high.tenHertz / kTenHertzPerMegahertz)
        + " MHz][FileName: " + name + "]";
}
