// The channel sheet (session/channel_sheet.h) on paper or in a PDF file.
#pragma once

#include "session/channel_sheet.h"

#include <QByteArray>

class QPagedPaintDevice;

// Paints the sheet on `device` (a printer or a PDF writer) from its first
// page on, starting further pages when the sheet does not fit. False when
// painting on the device cannot start.
bool PaintChannelSheet(QPagedPaintDevice& device, const ChannelSheet& sheet);

// The sheet as a PDF document on pages of the locale's usual size (A4, or
// Letter where US measures are used). Empty when it cannot be made.
QByteArray ChannelSheetPdf(const ChannelSheet& sheet);
