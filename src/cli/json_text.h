#pragma once

#include <string>

// A UTF-8 text as a JSON string literal, quotes included. Control characters
// (C0, DEL and C1) are escaped, so that the text cannot drive a terminal.
std::string JsonString(const std::string& text);
