#include "cli_common.h"
#include "files/data_file.h"
#include "verbs.h"

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fstream>
#include <iostream>
#include <iterator>

int RunEncode(const VerbArgs& args)
{
    const Arguments parsed(args, { "-o" }, { "--help", "-h" });
    if (parsed.Has("--help") || parsed.Has("-h")) {
        std::cout << "Usage: zq614 encode IMAGE.bin -o FILE.dat\n"
                     "Makes a data file from a raw memory image of exactly 4096 bytes.\n";
        return kExitOk;
    }
    if (!parsed.Error().empty())
        return UsageError("encode", parsed.Error());
    if (parsed.Operands().size() != 1)
        return UsageError("encode", "expected one image file");
    const std::optional<std::string> output = parsed.Value("-o");
    if (!output)
        return UsageError("encode", "missing -o FILE.dat");
    const std::string& input = parsed.Operands().front();
    std::ifstream in(input, std::ios::binary);
    if (!in) {
        PrintError("cannot read " + input + ": " + std::strerror(errno));
        return kExitFailure;
    }
    // One byte more than an image is enough to tell that it is too long.
    const std::size_t imageSize = MemoryImage().size();
    Bytes bytes(imageSize + 1);
    in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) {
        PrintError("cannot read " + input + ": " + std::strerror(errno));
        return kExitFailure;
    }
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() != imageSize) {
        const std::string size = bytes.size() > imageSize ? "more than 4096 bytes"
                                                          : std::to_string(bytes.size()) + " bytes";
        PrintError(input + ": not a memory image (" + size + "; an image has exactly 4096)");
        return kExitUsage;
    }
    MemoryImage image;
    std::copy(bytes.begin(), bytes.end(), image.begin());
    return WriteOutput(*output, EncodeDataFile(image)) ? kExitOk : kExitFailure;
}
