// A link as a QR code (error correction level M, encoded by libqrencode)
// and the code as an image: SVG text or PNG bytes.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct QrCode {
    int version = 0; // 1-40
    int width = 0; // modules per side
    std::vector<bool> dark; // row by row
};

// The code of `text` as 8-bit data at level M; nothing when it does not
// fit a QR code.
std::optional<QrCode> EncodeQr(const std::string& text);

// The code with a quiet zone of four modules, `scale` pixels per module.
std::string QrSvg(const QrCode& code, int scale);
std::vector<std::uint8_t> QrPng(const QrCode& code, int scale);
