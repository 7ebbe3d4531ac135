#include "bytes.h"

#include <algorithm>

using emscripten::val;

std::vector<std::uint8_t> BytesFrom(const val& array)
{
    return emscripten::convertJSArrayToNumberVector<std::uint8_t>(array);
}

val ToUint8Array(const std::uint8_t* data, std::size_t size)
{
    // The view points into the module's memory, which may move: copy it out.
    return val(emscripten::typed_memory_view(size, data)).call<val>("slice");
}

val ToUint8Array(const std::vector<std::uint8_t>& bytes)
{
    return ToUint8Array(bytes.data(), bytes.size());
}

val ToUint8Array(const MemoryImage& image) { return ToUint8Array(image.data(), image.size()); }

std::optional<MemoryImage> ImageFrom(const val& array)
{
    const std::vector<std::uint8_t> bytes = BytesFrom(array);
    MemoryImage image {};
    if (bytes.size() != image.size())
        return std::nullopt;
    std::copy(bytes.begin(), bytes.end(), image.begin());
    return image;
}

std::vector<int> IntsFrom(const val& array)
{
    return emscripten::convertJSArrayToNumberVector<int>(array);
}

val ToArray(const std::vector<int>& values)
{
    val array = val::array();
    for (int value : values)
        array.call<void>("push", value);
    return array;
}

val ToArray(const std::vector<std::string>& texts)
{
    val array = val::array();
    for (const std::string& text : texts)
        array.call<void>("push", text);
    return array;
}

Language LanguageFrom(const std::string& name)
{
    return name == "zh" ? Language::kChinese : Language::kEnglish;
}
