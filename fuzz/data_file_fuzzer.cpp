// Arbitrary bytes as a stored data file. Decoding and acceptance must stay
// inside the input and within the size bounds whatever it holds; an accepted
// image must come back unchanged from a save and a reopen, and anything that
// decodes must decode again after being encoded.
#include "files/data_file.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const Bytes stored(data, data + size);

    const std::optional<MemoryImage> image = AcceptDataFile(stored);
    if (image && AcceptDataFile(EncodeDataFile(*image)) != image)
        std::abort();

    Bytes decoded = stored;
    if (DecodeData(decoded)) {
        Bytes reencoded = decoded;
        EncodeData(reencoded);
        if (!DecodeData(reencoded) || reencoded != decoded)
            std::abort();
    }
    return 0;
}
