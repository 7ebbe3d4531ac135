#include "title_width.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QSpacerItem>

namespace {

// Icon, minimise, maximise and close buttons and the margins between them,
// in lines of the title font.
constexpr int kDecorationLines = 8;

} // namespace

int TitleBarWidth(const QString& title)
{
    QFont font = QApplication::font();
    font.setBold(true);
    const QFontMetrics metrics(font);
    return metrics.horizontalAdvance(title) + kDecorationLines * metrics.height();
}

QSpacerItem* TitleSpacer(const QString& title, const QLayout& layout)
{
    const QMargins margins = layout.contentsMargins();
    return new QSpacerItem(TitleBarWidth(title) - margins.left() - margins.right(), 0,
        QSizePolicy::Minimum, QSizePolicy::Fixed);
}

// A message box sizes itself to its layout's minimum width; a spacer across
// the bottom row of its grid raises that.
void WidenForTitle(QMessageBox& box)
{
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout()))
        grid->addItem(
            TitleSpacer(box.windowTitle(), *grid), grid->rowCount(), 0, 1, grid->columnCount());
}
