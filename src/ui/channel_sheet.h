// The channel sheet (session/channel_sheet.h) on paper or in a PDF file.
#pragma once

#include "qr/qr_code.h"
#include "session/channel_sheet.h"

#include <QByteArray>
#include <QString>

#include <optional>

class QPagedPaintDevice;

// The QR code of the document's link with its caption, in the top right
// corner of the sheet's first page.
struct SheetCode {
    QrCode code;
    QString caption;
};

// Paints the sheet on `device` (a printer or a PDF writer) from its first
// page on, starting further pages when the sheet does not fit. False when
// painting on the device cannot start.
bool PaintChannelSheet(QPagedPaintDevice& device, const ChannelSheet& sheet,
    const std::optional<SheetCode>& code = std::nullopt);

// The sheet as a PDF document on pages of the locale's usual size (A4, or
// Letter where US measures are used). Empty when it cannot be made.
QByteArray ChannelSheetPdf(
    const ChannelSheet& sheet, const std::optional<SheetCode>& code = std::nullopt);
