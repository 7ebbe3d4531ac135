// Arbitrary text as a programming's link: it is refused with words in both
// languages, or it holds a data file that is accepted and whose own link
// gives the same bytes back.
#include "files/data_file.h"
#include "files/share_link.h"

#include <cstdlib>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string link(reinterpret_cast<const char*>(data), size);
    const Result<Bytes> bytes = DataFileOfLink(link);
    if (!bytes) {
        if (ErrorText(bytes.Failure(), Language::kEnglish).empty()
            || ErrorText(bytes.Failure(), Language::kChinese).empty())
            std::abort();
        return 0;
    }
    if (!AcceptDataFile(bytes.Value()))
        std::abort();
    const Result<Bytes> again = DataFileOfLink(MakeShareLink(bytes.Value(), "https://e.org/"));
    if (!again || again.Value() != bytes.Value())
        std::abort();
    return 0;
}
