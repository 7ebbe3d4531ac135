#include "setting_panel.h"

#include "core/app_state.h"
#include "core/text_table.h"
#include "enter_moves_focus.h"
#include "setting_spin_box.h"
#include "twips.h"
#include "ui_text.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QLabel>
#include <QScopedValueRollback>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <vector>

namespace {

constexpr int kFrameCaption = 1101;

// The design's columns, in twips inside the frame: each list with its label
// to its left, Revert CH. with a wider list under the third column, and the
// two number boxes under their labels in the fourth.
struct ListColumn {
    int labelLeft;
    int listLeft;
    std::vector<int> lists; // list indexes, top to bottom
};

const std::array<ListColumn, 3> kListColumns = { {
    { 120, 1200, { kSetTot, kSetSqLevel, kSetBeep, kSetBatterySave } },
    { 2040, 3720, { kSetTotPreAlert, kSetVoxGain, kSetVoxDelay, kSetVoxInhibit } },
    { 4560, 6240, { kSetVoiceAnnounce, kSetPriority, kSetPriorityChannel } },
} };
constexpr std::array<int, 4> kRowTops = { 360, 720, 1080, 1440 };
// Design widths of the lists, by list index.
constexpr std::array<int, kSettingLists> kListWidths
    = { 735, 735, 735, 735, 735, 972, 735, 735, 735, 975, 975, 1812 };
constexpr int kRevertListLeft = 5400;
constexpr int kSpinnerLabelLeft = 7440;
constexpr int kSpinnerIndent = 240; // the number box stands right of its label
constexpr int kSpinnerWidth = 8895 - 7680; // number box and spinner
constexpr std::array<int, kSettingSpinners> kSpinnerLabelTops = { 360, 1080 };
constexpr std::array<int, kSettingSpinners> kSpinnerTops = { 720, 1440 };

constexpr int kPriorityWithAllRevertChoices = 1; // Fixed
constexpr int kListHeight = 315;
constexpr int kSpinnerHeight = 270;
constexpr int kFrameWidth = 9375;
constexpr int kFrameHeight = 1932;
constexpr int kMargin = 120; // between the frame's edge and its controls
constexpr int kLabelGap = 45; // between a label and its list
constexpr int kColumnGap = 105; // between a list and the next column's labels
constexpr int kSpinnerColumnGap = 228; // between Revert CH. and the number boxes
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

// The widest of `texts` in `font`, in pixels.
int WidestText(const QFont& font, const QStringList& texts)
{
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString& text : texts)
        widest = std::max(widest, metrics.horizontalAdvance(text));
    return widest;
}

// The captions and items the panel shows in either language: the panel
// keeps its arrangement across a change of language.
struct PanelTexts {
    std::array<QStringList, kSettingLists + kSettingSpinners> labels;
    std::array<QStringList, kSettingLists> items;
};

PanelTexts TextsOfBothLanguages()
{
    PanelTexts texts;
    const QScopedValueRollback<std::uint8_t> language(gbytLanguage);
    for (const std::uint8_t shown : { kEnglish, kChinese }) {
        gbytLanguage = shown;
        for (int index = 0; index < kSettingLists; ++index) {
            texts.labels[static_cast<std::size_t>(index)] << QtText(SettingListLabel(index));
            if (index < kSetPriorityChannel)
                texts.items[static_cast<std::size_t>(index)] << ToQt(SettingListItems(index));
        }
        for (int index = 0; index < kSettingSpinners; ++index)
            texts.labels[static_cast<std::size_t>(kSettingLists + index)]
                << QtText(SettingSpinnerLabel(index));
        texts.items[kSetRevertChannel] << ToQt(RevertListItems(kPriorityWithAllRevertChoices));
    }
    texts.items[kSetPriorityChannel] << QString::number(kChannelCount);
    return texts;
}

} // namespace

SettingPanel::SettingPanel(QWidget* parent)
    : QGroupBox(parent)
{
    setObjectName(QStringLiteral("fraSetting"));
    setFont(UiFont(kLargePoints, true));
    auto* enterMovesFocus = new EnterMovesFocus(this);

    for (int index = 0; index < kSettingLists; ++index) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblSetting%1").arg(index));
        auto* list = new QComboBox(this);
        list->setObjectName(QStringLiteral("CboSetting%1").arg(index));
        list->setFont(UiFont(kControlPoints));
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
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblSetting%1").arg(kSettingLists + index));
        auto* spinner = new SettingSpinBox(this);
        spinner->setObjectName(QStringLiteral("updSetting%1").arg(index));
        spinner->setFont(UiFont(kControlPoints));
        label->setBuddy(spinner);
        connect(spinner, &QSpinBox::valueChanged, this,
            [this, index](int value) { m_model.SetSpinner(index, value); });
        connect(spinner, &QSpinBox::editingFinished, this, &SettingPanel::Edited);
        updSetting[static_cast<std::size_t>(index)] = spinner;
        lblSetting[static_cast<std::size_t>(kSettingLists + index)] = label;
    }
    for (QLabel* label : lblSetting) {
        label->setFont(UiFont(kControlPoints));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    Arrange();
}

// The design's places, moved right and the frame widened only as far as the
// captions and items of both languages need at the design's font size: all
// captions share one size and all lists another, as in the design.
void SettingPanel::Arrange()
{
    const PanelTexts texts = TextsOfBothLanguages();
    const QFont font = UiFont(kControlPoints);
    const auto labelWidth = [&](int index) {
        return WidestText(font, texts.labels[static_cast<std::size_t>(index)]);
    };
    // What a list needs beside its text: frame, arrow and margins.
    QComboBox* sample = CboSetting[0];
    sample->resize(Twips(kListWidths[0]), Twips(kListHeight));
    const int listChrome = sample->width() - TextRoom(*sample);
    const auto listWidth = [&](int index) {
        return std::max(Twips(kListWidths[static_cast<std::size_t>(index)]),
            WidestText(font, texts.items[static_cast<std::size_t>(index)]) + listChrome);
    };
    const auto place = [&](int index, int labelLeft, int listLeft, int width, int top) {
        lblSetting[static_cast<std::size_t>(index)]->setGeometry(
            labelLeft, top, listLeft - Twips(kLabelGap) - labelLeft, Twips(kListHeight));
        CboSetting[static_cast<std::size_t>(index)]->setGeometry(
            listLeft, top, width, Twips(kListHeight));
    };

    int columnLeft = Twips(kMargin);
    for (const ListColumn& column : kListColumns) {
        const int labelLeft = std::max(Twips(column.labelLeft), columnLeft);
        int labels = 0;
        int lists = 0;
        for (const int index : column.lists) {
            labels = std::max(labels, labelWidth(index));
            lists = std::max(lists, listWidth(index));
        }
        const int listLeft
            = std::max(Twips(column.listLeft), labelLeft + labels + Twips(kLabelGap));
        int right = listLeft + lists;
        const bool revertColumn = &column == &kListColumns.back();
        if (revertColumn) {
            // Revert CH. takes the whole row: its short caption, then a wide
            // list that ends where the lists above it end.
            const int revertLeft = std::max(Twips(kRevertListLeft),
                labelLeft + labelWidth(kSetRevertChannel) + Twips(kLabelGap));
            right = std::max(right, revertLeft + listWidth(kSetRevertChannel));
            place(kSetRevertChannel, labelLeft, right - listWidth(kSetRevertChannel),
                listWidth(kSetRevertChannel), Twips(kRowTops.back()));
        }
        for (std::size_t row = 0; row < column.lists.size(); ++row)
            place(column.lists[row], labelLeft, right - lists, lists, Twips(kRowTops[row]));
        columnLeft = right + Twips(revertColumn ? kSpinnerColumnGap : kColumnGap);
    }

    const int spinnerLeft = std::max(Twips(kSpinnerLabelLeft), columnLeft);
    int spinnerRight = spinnerLeft + Twips(kSpinnerIndent + kSpinnerWidth);
    for (int index = 0; index < kSettingSpinners; ++index)
        spinnerRight = std::max(spinnerRight, spinnerLeft + labelWidth(kSettingLists + index));
    for (int index = 0; index < kSettingSpinners; ++index) {
        const auto at = static_cast<std::size_t>(index);
        lblSetting[static_cast<std::size_t>(kSettingLists + index)]->setGeometry(spinnerLeft,
            Twips(kSpinnerLabelTops[at]), spinnerRight - spinnerLeft, Twips(kListHeight));
        updSetting[at]->setGeometry(spinnerLeft + Twips(kSpinnerIndent), Twips(kSpinnerTops[at]),
            Twips(kSpinnerWidth), Twips(kSpinnerHeight));
    }
    setGeometry(Twips(2400), Twips(120),
        std::max(Twips(kFrameWidth), spinnerRight + Twips(kMargin)), Twips(kFrameHeight));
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
