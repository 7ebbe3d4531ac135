#include "model_panel.h"

#include "core/text_table.h"
#include "enter_moves_focus.h"
#include "twips.h"
#include "ui_text.h"

#include <QComboBox>
#include <QLabel>

namespace {

constexpr int kFrameCaption = 1153;
constexpr std::array<int, 2> kLabelTexts = { 1154, 1155 };
// Fixed texts in both languages; the range is not built from the band limits.
const std::array<QString, 2> kItems = { QStringLiteral("ZQ-614"), QStringLiteral("400-470 MHz") };
constexpr std::array<int, 2> kLabelTops = { 360, 1080 };
constexpr std::array<int, 2> kListTops = { 600, 1320 };

} // namespace

ModelPanel::ModelPanel(QWidget* parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("fraModel"));
    setFont(UiFont(kLargePoints, true));
    setGeometry(TwipsRect(120, 120, 2175, 1932));
    auto* enterMovesFocus = new EnterMovesFocus(this);
    for (std::size_t index = 0; index < 2; ++index) {
        LblModel[index] = new QLabel(this);
        LblModel[index]->setObjectName(QStringLiteral("LblModel%1").arg(index));
        LblModel[index]->setFont(UiFont(kControlPoints));
        LblModel[index]->setGeometry(TwipsRect(240, kLabelTops[index], 1815, 240));
        CboModel[index] = new QComboBox(this);
        CboModel[index]->setObjectName(QStringLiteral("CboModel%1").arg(index));
        CboModel[index]->setFont(UiFont(kControlPoints));
        CboModel[index]->setGeometry(TwipsRect(240, kListTops[index], 1692, 315));
        LblModel[index]->setBuddy(CboModel[index]);
        enterMovesFocus->Watch(*CboModel[index]);
    }
}

void ModelPanel::SetupModelPanel()
{
    setTitle(QtText(kFrameCaption));
    for (std::size_t index = 0; index < 2; ++index) {
        const QString caption = QtText(kLabelTexts[index]);
        LblModel[index]->setText(caption);
        CboModel[index]->setAccessibleName(caption);
        if (CboModel[index]->count() == 0)
            CboModel[index]->addItem(kItems[index]);
        else
            CboModel[index]->setItemText(0, kItems[index]);
        CboModel[index]->setCurrentIndex(0);
    }
}
