// The caption of the window and the title of the page.
#pragma once

#include "core/radio_profile.h"

#include <string>

// "ZQ-614[400 - 470 MHz][FileName: <name>]" for the profile's model and
// band; a name that ends in "\" shows without it.
std::string WindowCaption(const RadioProfile& profile, const std::string& fileName);
