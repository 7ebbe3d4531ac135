// The text table, the fixed facts of the radio model and the panels'
// arrangement, for the page's captions, labels, messages and frame.
#include "bytes.h"

#include "core/channel_edits.h"
#include "core/channel_texts.h"
#include "core/radio_profile.h"
#include "core/texts.h"
#include "files/file_size_limit.h"
#include "session/setting_panel_layout.h"

#include <emscripten/bind.h>

using emscripten::val;

namespace {

std::string PageText(int base, const std::string& language)
{
    return Text(base, LanguageFrom(language));
}

std::string PageFormatText(int base, const std::string& language, const val& args)
{
    return FormatText(base, LanguageFrom(language), emscripten::vecFromJSArray<std::string>(args));
}

// "CH." for field -1, otherwise the header of the field's column.
std::string ColumnLabel(int field, const std::string& language)
{
    if (field < 0 || field >= kChannelFieldCount)
        return ChannelNumberLabel(LanguageFrom(language));
    return ChannelFieldLabel(static_cast<ChannelField>(field), LanguageFrom(language));
}

val Profile()
{
    val object = val::object();
    object.set("modelName", std::string(kZq614.modelName));
    object.set("bandLowMhz", static_cast<int>(kZq614.band.low.tenHertz / 100000));
    object.set("bandHighMhz", static_cast<int>(kZq614.band.high.tenHertz / 100000));
    object.set("channelCount", kZq614.channelCount);
    object.set("imageSize", static_cast<int>(kZq614.imageSize));
    object.set("blockCount", kZq614.clone.blockCount);
    object.set("baudRate", kZq614.clone.baudRate);
    object.set("stopBits", kZq614.clone.stopBits);
    object.set("maxFileSize", static_cast<double>(kMaxFileSize));
    return object;
}

// The optional features panel's columns of lists, by their position in the
// Document's setting lists, top to bottom (session/setting_panel_layout.h).
val SettingColumns()
{
    val columns = val::array();
    for (const SettingColumn& column : kSettingColumns) {
        std::vector<int> lists;
        for (const Settings::List list : column)
            lists.push_back(static_cast<int>(list));
        columns.call<void>("push", ToArray(lists));
    }
    return columns;
}

} // namespace

EMSCRIPTEN_BINDINGS(zq614_texts)
{
    emscripten::function("text", &PageText);
    emscripten::function("formatText", &PageFormatText);
    emscripten::function("columnLabel", &ColumnLabel);
    emscripten::function("profile", &Profile);
    emscripten::function("settingColumns", &SettingColumns);
}
