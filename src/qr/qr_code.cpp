#include "qr_code.h"

#include "core/crc32.h"

#include <qrencode.h>

#include <array>
#include <memory>

namespace {

constexpr int kQuietModules = 4;

bool DarkAt(const QrCode& code, int x, int y)
{
    x -= kQuietModules;
    y -= kQuietModules;
    return x >= 0 && y >= 0 && x < code.width && y < code.width
        && code.dark[static_cast<std::size_t>(y * code.width + x)];
}

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutChunk(
    std::vector<std::uint8_t>& png, const char* type, const std::vector<std::uint8_t>& data)
{
    PutBigEndian(png, static_cast<std::uint32_t>(data.size()));
    std::vector<std::uint8_t> typed(type, type + 4);
    typed.insert(typed.end(), data.begin(), data.end());
    png.insert(png.end(), typed.begin(), typed.end());
    PutBigEndian(png, Crc32(typed.data(), typed.size()));
}

// A zlib stream of stored (uncompressed) blocks: a QR image is small.
std::vector<std::uint8_t> StoredZlib(const std::vector<std::uint8_t>& raw)
{
    std::vector<std::uint8_t> out { 0x78, 0x01 };
    std::size_t at = 0;
    do {
        const std::size_t length = std::min<std::size_t>(raw.size() - at, 0xFFFF);
        const bool last = at + length == raw.size();
        out.push_back(last ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(length & 0xFF));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        out.push_back(static_cast<std::uint8_t>(~length & 0xFF));
        out.push_back(static_cast<std::uint8_t>((~length >> 8) & 0xFF));
        out.insert(out.end(), raw.begin() + static_cast<long>(at),
            raw.begin() + static_cast<long>(at + length));
        at += length;
    } while (at < raw.size());
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : raw) {
        a = (a + byte) % 65521;
        b = (b + a) % 65521;
    }
    PutBigEndian(out, (b << 16) | a);
    return out;
}

} // namespace

std::optional<QrCode> EncodeQr(const std::string& text)
{
    const std::unique_ptr<QRcode, decltype(&QRcode_free)> encoded(
        QRcode_encodeData(static_cast<int>(text.size()),
            reinterpret_cast<const unsigned char*>(text.data()), 0, QR_ECLEVEL_M),
        &QRcode_free);
    if (!encoded)
        return std::nullopt;
    QrCode code;
    code.version = encoded->version;
    code.width = encoded->width;
    code.dark.reserve(static_cast<std::size_t>(code.width * code.width));
    for (int i = 0; i < code.width * code.width; ++i)
        code.dark.push_back((encoded->data[i] & 1) != 0);
    return code;
}

std::string QrSvg(const QrCode& code, int scale)
{
    const int side = code.width + 2 * kQuietModules;
    std::string svg = "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\""
        + std::to_string(side * scale) + "\" height=\"" + std::to_string(side * scale)
        + "\" viewBox=\"0 0 " + std::to_string(side) + ' ' + std::to_string(side)
        + "\" shape-rendering=\"crispEdges\">"
        + "<rect width=\"100%\" height=\"100%\" fill=\"#fff\"/><path fill=\"#000\" d=\"";
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (DarkAt(code, x, y))
                svg += 'M' + std::to_string(x) + ' ' + std::to_string(y) + "h1v1h-1z";
    return svg + "\"/></svg>\n";
}

std::vector<std::uint8_t> QrPng(const QrCode& code, int scale)
{
    const int side = (code.width + 2 * kQuietModules) * scale;
    // Grey scale, 8 bits: 0 dark, 255 light; each row after its filter byte 0.
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(side * (side + 1)));
    for (int y = 0; y < side; ++y) {
        raw.push_back(0);
        for (int x = 0; x < side; ++x)
            raw.push_back(DarkAt(code, x / scale, y / scale) ? 0 : 255);
    }
    std::vector<std::uint8_t> png { 0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n' };
    std::vector<std::uint8_t> header;
    PutBigEndian(header, static_cast<std::uint32_t>(side));
    PutBigEndian(header, static_cast<std::uint32_t>(side));
    header.insert(
        header.end(), { 8, 0, 0, 0, 0 }); // 8 bits, grey, deflate, no filter, no interlace
    PutChunk(png, "IHDR", header);
    PutChunk(png, "IDAT", StoredZlib(raw));
    PutChunk(png, "IEND", {});
    return png;
}
