#include "model_panel.h"

#include "core/radio_profile.h"
#include "core/text_ids.h"
#include "enter_moves_focus.h"
#include "panel_list.h"
#include "twips.h"
#include "ui_text.h"

#include <QComboBox>
#include <QLabel>

namespace {

constexpr std::array<int, 2> kLabelTexts = { kTextModelType, kTextFrequency };
// Fixed texts in both languages; the range is not built from the band limits.
const std::array<QString, 2> kItems
    = { QString::fromLatin1(kZq614.modelName), QStringLiteral("400-470 MHz") };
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
        m_labels[index] = new QLabel(this);
        m_labels[index]->setObjectName(QStringLiteral("LblModel%1").arg(index));
        m_labels[index]->setFont(UiFont(kControlPoints));
        m_labels[index]->setGeometry(TwipsRect(240, kLabelTops[index], 1815, 240));
        m_lists[index] = new PanelList(this);
        m_lists[index]->setObjectName(QStringLiteral("CboModel%1").arg(index));
        m_lists[index]->setFont(UiFont(kControlPoints));
        m_lists[index]->setGeometry(TwipsRect(240, kListTops[index], 1692, 315));
        m_labels[index]->setBuddy(m_lists[index]);
        enterMovesFocus->Watch(*m_lists[index]);
    }
}

void ModelPanel::Setup(Language language)
{
    setTitle(QtText(kTextModelInformation, language));
    for (std::size_t index = 0; index < 2; ++index) {
        const QString caption = QtText(kLabelTexts[index], language);
        m_labels[index]->setText(caption);
        m_lists[index]->setAccessibleName(caption);
        if (m_lists[index]->count() == 0)
            m_lists[index]->addItem(kItems[index]);
        else
            m_lists[index]->setItemText(0, kItems[index]);
        m_lists[index]->setCurrentIndex(0);
    }
}
