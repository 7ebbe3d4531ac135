// The channel sheet: a document on paper or in a PDF file. It shows the
// window caption, the date of printing, every programmed channel with all its
// columns, the optional features with the values the panel shows, and the two
// embedded message lines, all in a language.
#pragma once

#include "core/language.h"
#include "core/memory_image.h"

#include <QByteArray>
#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>

class QPagedPaintDevice;

struct ChannelSheet {
    QString caption;
    QString printed; // "Printed: " and the date
    QString channelsTitle;
    QStringList headers; // the channel grid's column captions, "CH." first
    QList<QStringList> channels; // one row per programmed channel, as the grid shows it
    QString noChannels; // stands in for the table when no channel is programmed
    QString featuresTitle;
    QList<QPair<QString, QString>> features; // caption and shown value
    QString messageTitle;
    QStringList message; // the two lines; control characters shown as "?"
};

// The sheet of `image` as a freshly opened window would show it.
ChannelSheet BuildChannelSheet(
    const MemoryImage& image, Language language, const QString& caption, const QDate& date);

// Paints the sheet on `device` (a printer or a PDF writer) from its first
// page on, starting further pages when the sheet does not fit. False when
// painting on the device cannot start.
bool PaintChannelSheet(QPagedPaintDevice& device, const ChannelSheet& sheet);

// The sheet as a PDF document on pages of the locale's usual size (A4, or
// Letter where US measures are used). Empty when it cannot be made.
QByteArray ChannelSheetPdf(const ChannelSheet& sheet);
