#include "channel_sheet.h"

#include "core/radio_profile.h"
#include "ui_text.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <numeric>
#include <string>
#include <vector>

namespace {

// Type sizes in points; a table too wide for the page is set smaller, down to
// kSmallestPoints, and clipped beyond that.
constexpr qreal kCaptionPoints = 14;
constexpr qreal kTitlePoints = 11;
constexpr qreal kBodyPoints = 9;
constexpr qreal kSmallestPoints = 5;
constexpr qreal kRowSpacing = 1.6; // row height in lines of text
constexpr qreal kRuleInches = 0.5 / 72; // half-point rules
// The code's side with its quiet zone of four modules, its caption's size and
// the room left between it and the text beside it.
constexpr qreal kCodeInches = 1.2;
constexpr int kQuietModules = 4;
constexpr qreal kCodeCaptionPoints = 7;
constexpr qreal kCodeGapInches = 0.15;
const QColor kShade(232, 232, 232);

QString QtString(const std::string& text) { return QString::fromStdString(text); }

QFont SheetFont(qreal points, bool bold = false)
{
    QFont font;
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

struct SheetTable {
    QStringList headers; // none when empty
    QList<QStringList> rows;
    Qt::Alignment alignment = Qt::AlignHCenter;
    QList<int> shadedColumns; // columns that hold captions
    int stretchColumn = -1; // takes the spare width; -1 spreads it over all
};

// Lays the sheet out from the top of a page downwards, in device pixels.
class SheetPainter {
public:
    SheetPainter(QPagedPaintDevice& device, QPainter& painter)
        : m_device(device)
        , m_painter(painter)
        , m_width(device.width())
        , m_height(device.height())
    {
    }

    // Text that wraps at the page's width, or beside the code in the corner.
    void Paragraph(const QString& text, const QFont& font)
    {
        m_painter.setFont(font);
        const int flags = Qt::AlignLeft | Qt::TextWrapAnywhere;
        const qreal width = m_y < m_cornerBottom ? m_cornerLeft : m_width;
        const QRectF bounds = m_painter.boundingRect(QRectF(0, 0, width, m_height), flags, text);
        MakeRoom(bounds.height());
        m_painter.drawText(QRectF(0, m_y, width, bounds.height()), flags, text);
        m_y += bounds.height();
    }

    // The code in the top right corner of the page, its caption below it;
    // paragraphs beside it keep clear of it, headings start below it.
    void Corner(const SheetCode& corner)
    {
        const QrCode& code = corner.code;
        const qreal side = m_device.logicalDpiX() * kCodeInches;
        const qreal module = side / (code.width + 2 * kQuietModules);
        const qreal left = m_width - side;
        // Each row's dark runs as one rectangle, so that no seams show
        // between neighbouring modules.
        m_painter.save();
        m_painter.setRenderHint(QPainter::Antialiasing, false);
        for (int row = 0; row < code.width; ++row) {
            int col = 0;
            while (col < code.width) {
                const auto dark = [&](int at) {
                    return code.dark[static_cast<std::size_t>(row * code.width + at)];
                };
                if (!dark(col)) {
                    ++col;
                    continue;
                }
                const int start = col;
                while (col < code.width && dark(col))
                    ++col;
                m_painter.fillRect(
                    QRectF(left + (kQuietModules + start) * module, (kQuietModules + row) * module,
                        (col - start) * module, module),
                    Qt::black);
            }
        }
        m_painter.restore();
        // The caption on one line where the page allows, centred under the
        // code and kept on the page.
        const QFont font = SheetFont(kCodeCaptionPoints);
        m_painter.setFont(font);
        const qreal width = std::min(m_width / 3,
            std::max(side, QFontMetricsF(font, &m_device).horizontalAdvance(corner.caption) + 1));
        const qreal captionLeft = std::min(left + (side - width) / 2, m_width - width);
        const int flags = Qt::AlignHCenter | Qt::AlignTop | Qt::TextWordWrap;
        const QRectF bounds = m_painter.boundingRect(
            QRectF(captionLeft, side, width, m_height), flags, corner.caption);
        m_painter.drawText(
            QRectF(captionLeft, side, width, bounds.height()), flags, corner.caption);
        m_cornerLeft = std::min(left, captionLeft) - m_device.logicalDpiX() * kCodeGapInches;
        m_cornerBottom = side + bounds.height();
    }

    // A section title, kept on one page with the start of what follows.
    void Heading(const QString& text)
    {
        m_y = std::max(m_y, m_cornerBottom);
        const QFont font = SheetFont(kTitlePoints, true);
        MakeRoom(LineHeight(font) * 1.5 + LineHeight(SheetFont(kBodyPoints)) * kRowSpacing * 3);
        Gap(font, 0.5);
        Paragraph(text, font);
        Gap(font, 0.25);
    }

    void Gap(const QFont& font, qreal lines) { m_y += LineHeight(font) * lines; }

    void Table(const SheetTable& table)
    {
        QFont font = SheetFont(kBodyPoints);
        QList<qreal> widths = ColumnWidths(table, font);
        const qreal natural = std::accumulate(widths.begin(), widths.end(), 0.0);
        if (natural > m_width) {
            font.setPointSizeF(std::max(kSmallestPoints, kBodyPoints * m_width / natural));
            widths = ColumnWidths(table, font);
        }
        Spread(widths, table.stretchColumn);
        const qreal rowHeight = LineHeight(font) * kRowSpacing;

        m_painter.setPen(QPen(Qt::black, m_device.logicalDpiX() * kRuleInches));
        bool pageStart = true;
        for (const QStringList& row : table.rows) {
            if (MakeRoom(rowHeight))
                pageStart = true;
            // The column captions head the table on every page it spans.
            if (pageStart && !table.headers.isEmpty()) {
                QFont bold = font;
                bold.setBold(true);
                Row(table.headers, widths, rowHeight, bold, Qt::AlignHCenter, {}, true);
            }
            pageStart = false;
            Row(row, widths, rowHeight, font, table.alignment, table.shadedColumns, false);
        }
    }

private:
    qreal LineHeight(const QFont& font) const { return QFontMetricsF(font, &m_device).height(); }

    // Starts a new page unless `height` fits below; true when it did.
    bool MakeRoom(qreal height)
    {
        if (m_y + height <= m_height || m_y == 0)
            return false;
        m_device.newPage();
        m_y = 0;
        m_cornerBottom = 0;
        return true;
    }

    qreal Padding(const QFont& font) const
    {
        return QFontMetricsF(font, &m_device).averageCharWidth() * 0.75;
    }

    QList<qreal> ColumnWidths(const SheetTable& table, const QFont& font) const
    {
        QFont bold = font;
        bold.setBold(true);
        const QFontMetricsF metrics(font, &m_device);
        const QFontMetricsF boldMetrics(bold, &m_device);
        const qsizetype columns
            = table.headers.isEmpty() ? table.rows.value(0).size() : table.headers.size();
        QList<qreal> widths(columns, 0.0);
        for (qsizetype col = 0; col < columns; ++col) {
            if (!table.headers.isEmpty())
                widths[col] = boldMetrics.horizontalAdvance(table.headers[col]);
            for (const QStringList& row : table.rows)
                widths[col] = std::max(widths[col], metrics.horizontalAdvance(row.value(col)));
            widths[col] += 2 * Padding(font);
        }
        return widths;
    }

    // Widens the columns to the page's width.
    void Spread(QList<qreal>& widths, int stretchColumn) const
    {
        const qreal total = std::accumulate(widths.begin(), widths.end(), 0.0);
        if (total >= m_width || total <= 0)
            return;
        if (stretchColumn >= 0 && stretchColumn < widths.size()) {
            widths[stretchColumn] += m_width - total;
            return;
        }
        for (qreal& width : widths)
            width *= m_width / total;
    }

    void Row(const QStringList& cells, const QList<qreal>& widths, qreal height, const QFont& font,
        Qt::Alignment alignment, const QList<int>& shaded, bool header)
    {
        m_painter.setFont(font);
        const qreal padding = Padding(font);
        const QFontMetricsF metrics(font, &m_device);
        qreal x = 0;
        for (qsizetype col = 0; col < widths.size(); ++col) {
            const QRectF cell(x, m_y, widths[col], height);
            if (header || shaded.contains(static_cast<int>(col)))
                m_painter.fillRect(cell, kShade);
            m_painter.drawRect(cell);
            const QRectF inside = cell.adjusted(padding, 0, -padding, 0);
            m_painter.drawText(inside, alignment | Qt::AlignVCenter | Qt::TextSingleLine,
                metrics.elidedText(cells.value(col), Qt::ElideRight, inside.width()));
            x += widths[col];
        }
        m_y += height;
    }

    QPagedPaintDevice& m_device;
    QPainter& m_painter;
    const qreal m_width;
    const qreal m_height;
    qreal m_y = 0;
    // The corner the code takes on the first page: text beside it ends at
    // m_cornerLeft, above m_cornerBottom.
    qreal m_cornerLeft = 0;
    qreal m_cornerBottom = 0;
};

SheetTable ChannelsTable(const ChannelSheet& sheet)
{
    SheetTable table;
    table.headers = ToQt(sheet.headers);
    for (const std::vector<std::string>& row : sheet.channels)
        table.rows.append(ToQt(row));
    return table;
}

// Caption, value, caption, value.
SheetTable FeaturesTable(const std::vector<SheetFeatureRow>& features)
{
    SheetTable table;
    table.alignment = Qt::AlignLeft;
    table.shadedColumns = { 0, 2 };
    for (const SheetFeatureRow& row : features)
        table.rows.append({ QtString(row.left.caption), QtString(row.left.value),
            QtString(row.right.caption), QtString(row.right.value) });
    return table;
}

SheetTable MessageTable(const std::vector<std::string>& message)
{
    SheetTable table;
    table.alignment = Qt::AlignLeft;
    table.shadedColumns = { 0 };
    table.stretchColumn = 1;
    for (std::size_t line = 0; line < message.size(); ++line)
        table.rows.append({ QString::number(line + 1), QtString(message[line]) });
    return table;
}

QPageSize LocalePageSize()
{
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
            ? QPageSize::Letter
            : QPageSize::A4);
}

} // namespace

bool PaintChannelSheet(
    QPagedPaintDevice& device, const ChannelSheet& sheet, const std::optional<SheetCode>& code)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    SheetPainter page(device, painter);
    if (code)
        page.Corner(*code);
    page.Paragraph(QtString(sheet.caption), SheetFont(kCaptionPoints, true));
    page.Paragraph(QtString(sheet.printed), SheetFont(kBodyPoints));

    page.Heading(QtString(sheet.channelsTitle));
    if (sheet.channels.empty())
        page.Paragraph(QtString(sheet.noChannels), SheetFont(kBodyPoints));
    else
        page.Table(ChannelsTable(sheet));

    page.Heading(QtString(sheet.featuresTitle));
    page.Table(FeaturesTable(sheet.features));

    page.Heading(QtString(sheet.messageTitle));
    page.Table(MessageTable(sheet.message));
    return painter.end();
}

QByteArray ChannelSheetPdf(const ChannelSheet& sheet, const std::optional<SheetCode>& code)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QPdfWriter writer(&buffer);
    writer.setTitle(QtString(sheet.caption));
    writer.setCreator(QString::fromLatin1(kZq614.modelName));
    writer.setResolution(300);
    writer.setPageSize(LocalePageSize());
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    return PaintChannelSheet(writer, sheet, code) ? pdf : QByteArray();
}
