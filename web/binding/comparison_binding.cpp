// Two programmings compared as the window shows them, for the page's
// differences dialog: the document against a data file or the radio's memory,
// answered as what the dialog shows (the session's view of it).
#include "bytes.h"

#include "core/radio_profile.h"
#include "files/data_file.h"
#include "files/file_size_limit.h"
#include "session/differences_view.h"

#include <emscripten/bind.h>

using emscripten::val;

namespace {

val RowObject(const DifferenceRow& row)
{
    val object = val::object();
    object.set("channel", row.channel);
    object.set("key", row.key);
    object.set("where", row.where);
    object.set("field", row.field);
    object.set("a", row.a);
    object.set("b", row.b);
    return object;
}

const char* AnswerName(DifferencesAnswer answer)
{
    switch (answer) {
    case DifferencesAnswer::kWrite:
        return "write";
    case DifferencesAnswer::kCancel:
        return "cancel";
    case DifferencesAnswer::kClose:
        break;
    }
    return "close";
}

// What the differences dialog shows of what `other` shows differently from
// `document`, the other side being the data file `otherFile` (a text) or the
// radio (null), in mode "compare" or "writePreview"; null when either is not
// a whole memory image, so that nothing half-read is ever compared.
val DifferencesViewOf(const val& document, const val& other, const std::string& languageName,
    const val& otherFile, const std::string& mode)
{
    const std::optional<MemoryImage> first = ImageFrom(document);
    const std::optional<MemoryImage> second = ImageFrom(other);
    if (!first || !second)
        return val::null();
    const Language language = LanguageFrom(languageName);
    const DifferencesView view
        = ViewDifferences(CompareShown(*first, *second, kZq614, language), language,
            otherFile.isString() ? std::optional<std::string>(otherFile.as<std::string>())
                                 : std::nullopt,
            mode == "writePreview" ? DifferencesMode::kWritePreview : DifferencesMode::kCompare);
    val rows = val::array();
    for (const DifferenceRow& row : view.rows)
        rows.call<void>("push", RowObject(row));
    val buttons = val::array();
    for (const DifferencesButton& button : view.buttons) {
        val object = val::object();
        object.set("answer", std::string(AnswerName(button.answer)));
        object.set("caption", button.caption);
        buttons.call<void>("push", object);
    }
    val object = val::object();
    object.set("title", view.title);
    object.set("columns", val::array(view.columns.begin(), view.columns.end()));
    object.set("rows", rows);
    object.set("sentence", view.sentence);
    object.set("note", view.note);
    object.set("buttons", buttons);
    object.set("defaultAnswer", std::string(AnswerName(view.defaultAnswer)));
    object.set("escapeAnswer", std::string(AnswerName(view.escapeAnswer)));
    return object;
}

// A data file's memory image as Open accepts the file; null when Open
// refuses it.
val DataFileImage(const val& bytes)
{
    const Bytes stored = BytesFrom(bytes);
    if (stored.size() > kMaxFileSize)
        return val::null();
    const std::optional<MemoryImage> image = AcceptDataFile(stored);
    return image ? ToUint8Array(*image) : val::null();
}

} // namespace

EMSCRIPTEN_BINDINGS(zq614_comparison)
{
    emscripten::function("differencesView", &DifferencesViewOf);
    emscripten::function("dataFileImage", &DataFileImage);
}
