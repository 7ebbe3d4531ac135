// A small, strict JSON reader for the files the program takes in (channel
// plans): outside input, so it is bounded (size, depth) and every refusal
// names the line and what was wrong. Numbers keep their text, so that a
// frequency such as 446.00625 is read exactly.
#pragma once

#include "error.h"

#include <cstddef>
#include <memory>
#include <string>
#include <utility>
#include <vector>

constexpr std::size_t kJsonMaxBytes = 1 << 20;
constexpr int kJsonMaxDepth = 16;

struct JsonValue {
    enum class Kind { kNull, kBool, kNumber, kString, kArray, kObject };

    Kind kind = Kind::kNull;
    bool boolean = false;
    std::string text; // a number as written, or a string's UTF-8
    std::vector<JsonValue> items; // an array's
    std::vector<std::pair<std::string, JsonValue>> members; // an object's, in order
    int line = 1; // where the value starts

    // The member named `name` of an object, or nothing.
    const JsonValue* Member(const std::string& name) const;
};

// The document in `text`, or why not: kJsonInvalid with the line and the
// reason in its details.
Result<JsonValue> ParseJson(const std::string& text);
