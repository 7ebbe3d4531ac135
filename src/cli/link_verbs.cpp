// zq614 link and zq614 open-link: a programming handed over as a link (and
// its QR code), and the data file a link holds.
#include "cli_common.h"
#include "core/radio_profile.h"
#include "files/data_file.h"
#include "files/share_link.h"
#include "qr/qr_code.h"
#include "verbs.h"

#include <fstream>
#include <iostream>
#include <iterator>

namespace {

constexpr int kQrSvgScale = 4; // pixels per module
constexpr int kQrPngScale = 8;

bool EndsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size()
        && text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// The bytes of a data file as Save wrote them, once accepted.
std::optional<Bytes> ReadDataFileBytes(const std::string& path, int& exitCode)
{
    // LoadDataFile reports why a file cannot be read or is no data file.
    if (!LoadDataFile(path, exitCode))
        return std::nullopt;
    std::ifstream file(path, std::ios::binary);
    Bytes bytes((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    return bytes;
}

} // namespace

int RunLink(const VerbArgs& args)
{
    const Arguments parsed(args, { "--base", "--qr" }, { "--help", "-h" });
    if (parsed.Has("--help") || parsed.Has("-h")) {
        std::cout
            << "Usage: zq614 link FILE.dat [--base URL] [--qr OUT.png|OUT.svg]\n"
               "Prints a link that holds the programming of FILE.dat: URL#zq614=1.DATA.SUM, DATA\n"
               "the file's bytes and SUM their CRC-32, in base64url. Whoever opens it in the\n"
               "browser edition gets the programming; the part after # goes to no server.\n"
               "Without a base address (--base, or the one the program was built with) it\n"
               "prints the bare form zq614:1.DATA.SUM.\n"
               "--qr also writes the link's QR code (error correction level M).\n";
        return kExitOk;
    }
    if (!parsed.Error().empty())
        return UsageError("link", parsed.Error());
    if (parsed.Operands().size() != 1)
        return UsageError("link",
            parsed.Operands().empty() ? "missing FILE.dat"
                                      : "unexpected argument '" + parsed.Operands()[1] + "'");
    const std::optional<std::string> qr = parsed.Value("--qr");
    if (qr && !EndsWith(*qr, ".png") && !EndsWith(*qr, ".svg"))
        return UsageError("link", "--qr takes a file name ending in .png or .svg");
    int exitCode = kExitOk;
    const std::optional<Bytes> bytes = ReadDataFileBytes(parsed.Operands()[0], exitCode);
    if (!bytes)
        return exitCode;
    const std::string link = MakeShareLink(*bytes, parsed.Value("--base").value_or(ZQ614_PAGE_URL));
    std::cout << link << '\n';
    if (!qr)
        return kExitOk;
    const std::optional<QrCode> code = EncodeQr(link);
    if (!code) {
        PrintError("link: the link is too long for a QR code; hand the data file over instead");
        return kExitFailure;
    }
    const Bytes image = EndsWith(*qr, ".svg") ? [&code] {
        const std::string svg = QrSvg(*code, kQrSvgScale);
        return Bytes(svg.begin(), svg.end());
    }()
                                              : QrPng(*code, kQrPngScale);
    if (!WriteOutput(*qr, image))
        return kExitFailure;
    std::cerr << "QR code version " << code->version << " (level M, " << code->width << "×"
              << code->width << " modules) written to " << *qr << '\n';
    return kExitOk;
}

int RunOpenLink(const VerbArgs& args)
{
    const Arguments parsed(args, { "-o" }, { "--help", "-h" });
    if (parsed.Has("--help") || parsed.Has("-h")) {
        std::cout << "Usage: zq614 open-link LINK -o FILE.dat\n"
                     "Writes the data file a link made by zq614 link (or the browser edition's\n"
                     "Share) holds. A link that holds no data file is refused (exit 2).\n";
        return kExitOk;
    }
    if (!parsed.Error().empty())
        return UsageError("open-link", parsed.Error());
    if (parsed.Operands().size() != 1)
        return UsageError("open-link",
            parsed.Operands().empty() ? "missing LINK"
                                      : "unexpected argument '" + parsed.Operands()[1] + "'");
    const std::optional<std::string> output = parsed.Value("-o");
    if (!output)
        return UsageError("open-link", "missing -o FILE.dat");
    const Result<Bytes> bytes = DataFileOfLink(parsed.Operands()[0]);
    if (!bytes) {
        PrintError("open-link: " + ErrorText(bytes.Failure(), Language::kEnglish));
        return kExitUsage;
    }
    return WriteOutput(*output, bytes.Value()) ? kExitOk : kExitFailure;
}
