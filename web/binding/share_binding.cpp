// Sharing a programming as a link, for the page: the share module that the
// page loads when it is opened with a link or when Share first opens, so
// that a first visit does not download the link's coding.
#include "bytes.h"

#include "files/share_link.h"

#include <emscripten/bind.h>

using emscripten::val;

namespace {

// The link of a data file's bytes with the page's own address as its base.
std::string ShareLink(const val& dataFile, const std::string& base)
{
    return MakeShareLink(BytesFrom(dataFile), base);
}

// { bytes } of the data file a link holds, or { error } in `language`: why
// the link was refused and what to do.
val DataFileOf(const std::string& link, const std::string& language)
{
    const Result<Bytes> dataFile = DataFileOfLink(link);
    val object = val::object();
    if (!dataFile)
        object.set("error", ErrorText(dataFile.Failure(), LanguageFrom(language)));
    else
        object.set("bytes", ToUint8Array(dataFile.Value()));
    return object;
}

} // namespace

EMSCRIPTEN_BINDINGS(zq614_share)
{
    emscripten::function("shareLink", &ShareLink);
    emscripten::function("dataFileOfLink", &DataFileOf);
}
