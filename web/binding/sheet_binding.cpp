/*
 * Builds the channel sheet for a document in the given language, caption and date, and copies it
 * into a plain JavaScript object for the page. Channel rows become nested string arrays, and
 * feature rows become objects with left and right halves.
 */
#include "sheet_binding.h"

#include "bytes.h"

#include "session/channel_sheet.h"

using emscripten::val;

namespace {

// Used for both halves of each feature row, so left and right share one { caption, value } shape.
val FeatureObject(const SheetFeature& feature)
{
    val object = val::object();
    object.set("caption", feature.caption);
    object.set("value", feature.value);
    return object;
}

} // namespace

val ChannelSheetAnswer(const Document& document, const std::string& language,
    const std::string& caption, int year, int month, int day)
{
    // The three date numbers are passed together as one brace-initialized date.
    const ChannelSheet sheet
        = BuildChannelSheet(document, LanguageFrom(language), caption, { year, month, day });
    val object = val::object();
    object.set("caption", sheet.caption);
    object.set("printed", sheet.printed);
    object.set("channelsTitle", sheet.channelsTitle);
    object.set("headers", ToArray(sheet.headers));
    val channels = val::array();
    // Each row becomes its own array, so channels is an array of arrays.
    for (const std::vector<std::string>& row : sheet.channels)
        channels.call<void>("push", ToArray(row));
    object.set("channels", channels);
    object.set("noChannels", sheet.noChannels);
    object.set("featuresTitle", sheet.featuresTitle);
    val features = val::array();
    for (const SheetFeatureRow& row : sheet.features) {
        val entry = val::object();
        entry.set("left", FeatureObject(row.left));
        entry.set("right", FeatureObject(row.right));
        features.call<void>("push", entry);
    }
    object.set("features", features);
    object.set("messageTitle", sheet.messageTitle);
    object.set("message", ToArray(sheet.message));
    return object;
}
