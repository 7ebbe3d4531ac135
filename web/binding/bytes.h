// Between JavaScript values and the C++ types of the binding: byte arrays,
// number lists and the page's language names.
#pragma once

#include "core/language.h"
#include "core/memory_image.h"

#include <emscripten/val.h>

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A Uint8Array (or any array of numbers) as bytes.
std::vector<std::uint8_t> BytesFrom(const emscripten::val& array);
// A copy of the bytes as a Uint8Array of its own.
emscripten::val ToUint8Array(const std::uint8_t* data, std::size_t size);
emscripten::val ToUint8Array(const std::vector<std::uint8_t>& bytes);
emscripten::val ToUint8Array(const MemoryImage& image);
// A memory image of exactly its size; nothing for any other length.
std::optional<MemoryImage> ImageFrom(const emscripten::val& array);

std::vector<int> IntsFrom(const emscripten::val& array);
emscripten::val ToArray(const std::vector<int>& values);
emscripten::val ToArray(const std::vector<std::string>& texts);

// "zh" is Chinese; anything else English.
Language LanguageFrom(const std::string& name);
