// Arbitrary bytes as a stored data file. Decoding and acceptance must stay
// inside the input and within the size bounds whatever it holds; an accepted
// image must come back unchanged from a save and a reopen, and anything that
// decodes must decode again after being encoded. Comparing any image as shown
// (an accepted one, or the bytes taken as an image) must not crash, and an
// image shows no difference from itself.
#include "core/shown_comparison.h"
#include "files/data_file.h"

#include <algorithm>
#include <cstdlib>

namespace {

void Compare(const MemoryImage& image)
{
    if (!CompareShown(image, image, kZq614, Language::kEnglish).Same())
        std::abort();
    DifferenceRows(
        CompareShown(DefaultImage(), image, kZq614, Language::kChinese), Language::kChinese);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bytes stored(data, data + size);

    const std::optional<MemoryImage> image = AcceptDataFile(stored);
    if (image && AcceptDataFile(EncodeDataFile(*image)) != image)
        std::abort();
    if (image)
        Compare(*image);
    MemoryImage raw {};
    std::copy_n(data, std::min(size, raw.size()), raw.begin());
    Compare(raw);

    Bytes decoded = stored;
    if (DecodeData(decoded)) {
        Bytes reencoded = decoded;
        EncodeData(reencoded);
        if (!DecodeData(reencoded) || reencoded != decoded)
            std::abort();
    }
    return 0;
}
