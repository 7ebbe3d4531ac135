#include "twips.h"

#include <QApplication>
#include <QFontMetrics>
#include <QStringList>

#include <algorithm>

namespace {

constexpr double kSmallestPoints = 7.0;
constexpr double kPointStep = 0.25;

bool Fits(const QFont& font, const QStringList& texts, int width)
{
    const QFontMetrics metrics(font);
    return std::all_of(texts.cbegin(), texts.cend(),
        [&](const QString& text) { return metrics.horizontalAdvance(text) <= width; });
}

} // namespace

QFont UiFont(double points, bool bold)
{
    QFont font = QApplication::font();
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

QFont FittedFont(const QFont& design, const QStringList& texts, int width)
{
    QFont font = design;
    for (const int stretch : { QFont::Unstretched, QFont::SemiCondensed, QFont::Condensed }) {
        font.setStretch(stretch);
        if (Fits(font, texts, width))
            return font;
    }
    while (font.pointSizeF() - kPointStep >= kSmallestPoints && !Fits(font, texts, width))
        font.setPointSizeF(font.pointSizeF() - kPointStep);
    return font;
}
