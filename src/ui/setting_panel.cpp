#include "setting_panel.h"

#include "core/text_table.h"
#include "enter_moves_focus.h"
#include "setting_spin_box.h"
#include "twips.h"
#include "ui_text.h"

#include <QComboBox>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

namespace {

constexpr int kFrameCaption = 1101;

struct ControlPlace {
    int labelLeft;
    int labelTop;
    int left;
    int top;
    int width;
};

// Twips inside the frame, by list index.
constexpr std::array<ControlPlace, kSettingLists> kListPlaces = { {
    { 120, 360, 1200, 360, 735 }, // TOT
    { 120, 720, 1200, 720, 735 }, // SQ Level
    { 120, 1080, 1200, 1080, 735 }, // Beep
    { 2040, 360, 3720, 360, 735 }, // TOT Pre-Alert
    { 120, 1440, 1200, 1440, 735 }, // Battery Save
    { 4560, 360, 6240, 360, 972 }, // Voice Announce
    { 2040, 720, 3720, 720, 735 }, // VOX Gain Level
    { 2040, 1080, 3720, 1080, 735 }, // VOX Delay Time
    { 2040, 1440, 3720, 1440, 735 }, // VOX inhibit on Receive
    { 4560, 720, 6240, 720, 975 }, // Priority
    { 4560, 1080, 6240, 1080, 975 }, // Priority CH.
    { 4560, 1440, 5400, 1440, 1812 }, // Revert CH.
} };

// The number box starts at 7680 and its spinner ends at 8640 + 255.
constexpr std::array<ControlPlace, kSettingSpinners> kSpinnerPlaces = { {
    { 7440, 360, 7680, 720, 8895 - 7680 }, // Dropout Delay Time
    { 7440, 1080, 7680, 1440, 8895 - 7680 }, // Tx Dwell Time
} };

constexpr int kPriorityWithAllRevertChoices = 1; // Fixed
constexpr int kListHeight = 315;
constexpr int kSpinnerHeight = 270;
constexpr int kFrameRight = 9375;
constexpr int kLabelGap = 45;
constexpr int kTextMargin = 4; // pixels the list keeps around its text

QStringList Items(const QComboBox& box)
{
    QStringList items;
    for (int index = 0; index < box.count(); ++index)
        items << box.itemText(index);
    return items;
}

// Width in which a list shows its selected item.
int TextRoom(const QComboBox& list)
{
    QStyleOptionComboBox option;
    option.initFrom(&list);
    const QRect field = list.style()->subControlRect(
        QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, &list);
    return field.width() - kTextMargin;
}

QLabel* MakeLabel(QWidget* parent, int index, const ControlPlace& place, int right)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QStringLiteral("lblSetting%1").arg(index));
    label->setFont(UiFont(kControlPoints));
    label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    label->setGeometry(
        TwipsRect(place.labelLeft, place.labelTop, right - place.labelLeft, kListHeight));
    return label;
}

} // namespace

SettingPanel::SettingPanel(QWidget* parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("fraSetting"));
    setFont(UiFont(kLargePoints, true));
    setGeometry(TwipsRect(2400, 120, 9375, 1932));
    auto* enterMovesFocus = new EnterMovesFocus(this);

    for (int index = 0; index < kSettingLists; ++index) {
        const ControlPlace& place = kListPlaces[static_cast<std::size_t>(index)];
        QLabel* label = MakeLabel(this, index, place, place.left - kLabelGap);
        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("CboSetting%1").arg(index));
        list->setFont(UiFont(kControlPoints));
        list->setGeometry(TwipsRect(place.left, place.top, place.width, kListHeight));
        label->setBuddy(list);
        enterMovesFocus->Watch(*list);
        connect(list, &QComboBox::activated, this, [this, index](int position) {
            m_model.Select(index, position);
            ShowModel();
            emit Edited();
        });
        CboSetting[static_cast<std::size_t>(index)] = list;
        lblSetting[static_cast<std::size_t>(index)] = label;
    }
    for (int index = 0; index < kSettingSpinners; ++index) {
        const ControlPlace& place = kSpinnerPlaces[static_cast<std::size_t>(index)];
        QLabel* label = MakeLabel(this, kSettingLists + index, place, kFrameRight - kLabelGap);
        auto* spinner = new SettingSpinBox(this);
        spinner->setObjectName(QStringLiteral("updSetting%1").arg(index));
        spinner->setFont(UiFont(kControlPoints));
        spinner->setGeometry(TwipsRect(place.left, place.top, place.width, kSpinnerHeight));
        label->setBuddy(spinner);
        connect(spinner, &QSpinBox::valueChanged, this,
            [this, index](int value) { m_model.SetSpinner(index, value); });
        connect(spinner, &QSpinBox::editingFinished, this, &SettingPanel::Edited);
        updSetting[static_cast<std::size_t>(index)] = spinner;
        lblSetting[static_cast<std::size_t>(kSettingLists + index)] = label;
    }
}

void SettingPanel::SetupSettingPanel(const ProgrammedChannels& programmed)
{
    setTitle(QtText(kFrameCaption));
    for (int index = 0; index < kSettingLists; ++index) {
        const QString caption = QtText(SettingListLabel(index));
        lblSetting[static_cast<std::size_t>(index)]->setText(caption);
        CboSetting[static_cast<std::size_t>(index)]->setAccessibleName(caption);
    }
    for (int index = 0; index < kSettingSpinners; ++index) {
        const QString caption = QtText(SettingSpinnerLabel(index));
        lblSetting[static_cast<std::size_t>(kSettingLists + index)]->setText(caption);
        updSetting[static_cast<std::size_t>(index)]->setAccessibleName(caption);
    }
    m_model.Setup(programmed);
    ShowModel();
    FitTexts();
}

// Each caption and list gets a font in which its texts fit their place.
void SettingPanel::FitTexts()
{
    const QFont design = UiFont(kControlPoints);
    for (QLabel* label : lblSetting)
        label->setFont(FittedFont(design, { label->text() }, label->width()));
    for (int index = 0; index < kSettingLists; ++index) {
        QComboBox* list = CboSetting[static_cast<std::size_t>(index)];
        QStringList texts = Items(*list);
        if (index == kSetRevertChannel)
            texts = ToQt(RevertListItems(kPriorityWithAllRevertChoices));
        list->setFont(FittedFont(design, texts, TextRoom(*list)));
    }
}

void SettingPanel::Refresh(const E2prom& image, const ProgrammedChannels& programmed)
{
    m_model.Refresh(image, programmed);
    ShowModel();
}

void SettingPanel::Store(E2prom& image)
{
    for (SettingSpinBox* spinner : updSetting)
        spinner->interpretText();
    m_model.Store(image);
}

void SettingPanel::AddPriorityChannel(int channel)
{
    m_model.AddPriorityChannel(channel);
    ShowModel();
}

void SettingPanel::RemovePriorityChannel(int channel)
{
    m_model.RemovePriorityChannel(channel);
    ShowModel();
}

void SettingPanel::ShowModel()
{
    for (int index = 0; index < kSettingLists; ++index) {
        const SettingListState& state = m_model.List(index);
        QComboBox* list = CboSetting[static_cast<std::size_t>(index)];
        const QSignalBlocker blocker(list);
        const QStringList items = ToQt(state.items);
        if (Items(*list) != items) {
            list->clear();
            list->addItems(items);
        }
        list->setCurrentIndex(state.selected);
        list->setEnabled(state.enabled);
    }
    for (int index = 0; index < kSettingSpinners; ++index) {
        SettingSpinBox* spinner = updSetting[static_cast<std::size_t>(index)];
        const QSignalBlocker blocker(spinner);
        spinner->setValue(m_model.Spinner(index));
    }
}
