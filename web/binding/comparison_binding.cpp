// Two programmings compared as the window shows them, for the page's
// differences dialog: the document against a data file or the radio's memory,
// answered as the rows the dialog lists.
#include "bytes.h"

#include "core/radio_profile.h"
#include "core/shown_comparison.h"
#include "files/data_file.h"
#include "files/file_size_limit.h"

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

// What `b` shows differently from `a`: { same, rows }; null when either is
// not a whole memory image, so that nothing half-read is ever compared.
val CompareImages(const val& a, const val& b, const std::string& languageName)
{
    const std::optional<MemoryImage> first = ImageFrom(a);
    const std::optional<MemoryImage> second = ImageFrom(b);
    if (!first || !second)
        return val::null();
    const Language language = LanguageFrom(languageName);
    const ShownDifferences differences = CompareShown(*first, *second, kZq614, language);
    val rows = val::array();
    for (const DifferenceRow& row : DifferenceRows(differences, language))
        rows.call<void>("push", RowObject(row));
    val object = val::object();
    object.set("same", differences.Same());
    object.set("rows", rows);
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
    emscripten::function("compareImages", &CompareImages);
    emscripten::function("dataFileImage", &DataFileImage);
}
