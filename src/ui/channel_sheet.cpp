#include "channel_sheet.h"

#include "core/channel_texts.h"
#include "core/embedded_message.h"
#include "core/radio_profile.h"
#include "core/settings_texts.h"
#include "ui_text.h"

#include <QBuffer>
#include <QFontMetricsF>
#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <numeric>

namespace {

// Type sizes in points; a table too wide for the page is set smaller, down to
// kSmallestPoints, and clipped beyond that.
constexpr qreal kCaptionPoints = 14;
constexpr qreal kTitlePoints = 11;
constexpr qreal kBodyPoints = 9;
constexpr qreal kSmallestPoints = 5;
constexpr qreal kRowSpacing = 1.6; // row height in lines of text
constexpr qreal kRuleInches = 0.5 / 72; // half-point rules
const QColor kShade(232, 232, 232);

QString PrintableLine(const std::string& bytes)
{
    QString line = QString::fromLatin1(bytes.data(), static_cast<qsizetype>(bytes.size()));
    for (QChar& character : line) {
        const char16_t code = character.unicode();
        if (code < 0x20 || (code >= 0x7F && code < 0xA0))
            character = QLatin1Char('?');
    }
    return line;
}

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

    // Text that wraps at the page's width.
    void Paragraph(const QString& text, const QFont& font)
    {
        m_painter.setFont(font);
        const int flags = Qt::AlignLeft | Qt::TextWrapAnywhere;
        const QRectF bounds = m_painter.boundingRect(QRectF(0, 0, m_width, m_height), flags, text);
        MakeRoom(bounds.height());
        m_painter.drawText(QRectF(0, m_y, m_width, bounds.height()), flags, text);
        m_y += bounds.height();
    }

    // A section title, kept on one page with the start of what follows.
    void Heading(const QString& text)
    {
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
};

// The features in two halves side by side: caption, value, caption, value.
SheetTable FeaturesTable(const QList<QPair<QString, QString>>& features)
{
    SheetTable table;
    table.alignment = Qt::AlignLeft;
    table.shadedColumns = { 0, 2 };
    const qsizetype half = (features.size() + 1) / 2;
    for (qsizetype index = 0; index < half; ++index) {
        const QPair<QString, QString> left = features[index];
        const QPair<QString, QString> right = features.value(index + half);
        table.rows.append({ left.first, left.second, right.first, right.second });
    }
    return table;
}

SheetTable MessageTable(const QStringList& message)
{
    SheetTable table;
    table.alignment = Qt::AlignLeft;
    table.shadedColumns = { 0 };
    table.stretchColumn = 1;
    for (qsizetype line = 0; line < message.size(); ++line)
        table.rows.append({ QString::number(line + 1), message[line] });
    return table;
}

QPageSize LocalePageSize()
{
    return QPageSize(QLocale::system().measurementSystem() == QLocale::ImperialUSSystem
            ? QPageSize::Letter
            : QPageSize::A4);
}

} // namespace

ChannelSheet BuildChannelSheet(
    const MemoryImage& image, Language language, const QString& caption, const QDate& date)
{
    ChannelSheet sheet;
    sheet.caption = caption;
    sheet.printed = QtText(kTextPrinted, language) + date.toString(Qt::ISODate);
    sheet.channelsTitle = QtText(kTextChannelInformation, language);
    sheet.headers << QString::fromStdString(ChannelNumberLabel(language));
    for (int field = 0; field < kChannelFieldCount; ++field)
        sheet.headers << QString::fromStdString(
            ChannelFieldLabel(static_cast<ChannelField>(field), language));
    for (int channel = 1; channel <= kZq614.channelCount; ++channel) {
        const Channel shown = ReadChannel(image, channel, kZq614.band);
        if (!shown.Programmed())
            continue;
        QStringList row { QString::number(channel) };
        for (const std::string& text : ChannelTexts(shown, language))
            row << QString::fromStdString(text);
        sheet.channels.append(row);
    }
    sheet.noChannels = QtText(kTextNoChannels, language);

    // As a freshly opened window shows the image.
    const Settings settings = ReadSettings(image, Settings {});
    const std::vector<int> programmed = ListProgrammedChannels(image);
    sheet.featuresTitle = QtText(kTextOptionalFeatures, language);
    for (Settings::List list : Settings::kLists) {
        const SettingListView view = ViewSettingList(settings, list, programmed, language);
        const QString selected = view.selected
            ? QString::fromStdString(view.items[static_cast<std::size_t>(*view.selected)])
            : QString();
        sheet.features.append({ QString::fromStdString(view.label), selected });
    }
    for (Settings::Timer timer : Settings::kTimers)
        sheet.features.append({ QString::fromStdString(SettingTimerLabel(timer, language)),
            QString::number(TimerSeconds(settings, timer)) });

    sheet.messageTitle = QtText(kTextEmbeddedMessage, language);
    const EmbeddedMessage message = ReadEmbeddedMessage(image);
    for (int line = 0; line < static_cast<int>(kMessageLineCount); ++line)
        sheet.message << PrintableLine(MessageLineText(message, line));
    return sheet;
}

bool PaintChannelSheet(QPagedPaintDevice& device, const ChannelSheet& sheet)
{
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    SheetPainter page(device, painter);
    page.Paragraph(sheet.caption, SheetFont(kCaptionPoints, true));
    page.Paragraph(sheet.printed, SheetFont(kBodyPoints));

    page.Heading(sheet.channelsTitle);
    if (sheet.channels.isEmpty()) {
        page.Paragraph(sheet.noChannels, SheetFont(kBodyPoints));
    } else {
        SheetTable channels;
        channels.headers = sheet.headers;
        channels.rows = sheet.channels;
        page.Table(channels);
    }

    page.Heading(sheet.featuresTitle);
    page.Table(FeaturesTable(sheet.features));

    page.Heading(sheet.messageTitle);
    page.Table(MessageTable(sheet.message));
    return painter.end();
}

QByteArray ChannelSheetPdf(const ChannelSheet& sheet)
{
    QByteArray pdf;
    QBuffer buffer(&pdf);
    if (!buffer.open(QIODevice::WriteOnly))
        return {};
    QPdfWriter writer(&buffer);
    writer.setTitle(sheet.caption);
    writer.setCreator(QString::fromLatin1(kZq614.modelName));
    writer.setResolution(300);
    writer.setPageSize(LocalePageSize());
    writer.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
    return PaintChannelSheet(writer, sheet) ? pdf : QByteArray();
}
