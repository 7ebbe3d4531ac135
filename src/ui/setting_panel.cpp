#include "setting_panel.h"

#include "core/radio_profile.h"
#include "core/settings_texts.h"
#include "core/text_ids.h"
#include "edited_document.h"
#include "enter_moves_focus.h"
#include "panel_list.h"
#include "session/setting_panel_layout.h"
#include "setting_spin_box.h"
#include "twips.h"
#include "ui_text.h"

#include <QComboBox>
#include <QFontMetrics>
#include <QHash>
#include <QLabel>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionComboBox>

#include <algorithm>
#include <vector>

namespace {

using List = Settings::List;

// Position of a list in Settings::kLists, which follows the enumeration.
constexpr int Index(List list) { return static_cast<int>(list); }

// Revert CH., the last list of the last column, takes its whole row.
constexpr List kRowList = kSettingColumns.back().back();

// The design's columns, in twips inside the frame, with the lists of the
// session's layout (kSettingColumns): each list with its label to its left,
// Revert CH. with a wider list under the third column, and the two number
// boxes under their labels in the fourth.
struct ListColumn {
    int labelLeft;
    int listLeft;
    std::vector<int> lists; // list indexes, top to bottom, without Revert CH.
};

std::vector<int> ColumnLists(const SettingColumn& column)
{
    std::vector<int> lists;
    for (const List list : column)
        if (list != kRowList)
            lists.push_back(Index(list));
    return lists;
}

const std::array<ListColumn, 3> kListColumns = { {
    { 120, 1200, ColumnLists(kSettingColumns[0]) },
    { 2040, 3720, ColumnLists(kSettingColumns[1]) },
    { 4560, 6240, ColumnLists(kSettingColumns[2]) },
} };
constexpr std::array<int, 4> kRowTops = { 360, 720, 1080, 1440 };
// Design widths of the lists, by list index.
constexpr std::array<int, SettingPanel::kListCount> kListWidths
    = { 735, 735, 735, 735, 735, 972, 735, 735, 735, 975, 975, 1812 };
constexpr int kRevertListLeft = 5400;
constexpr int kSpinnerLabelLeft = 7440;
constexpr int kSpinnerIndent = 240; // the number box stands right of its label
constexpr int kSpinnerWidth = 8895 - 7680; // number box and spinner
constexpr std::array<int, SettingPanel::kTimerCount> kSpinnerLabelTops = { 360, 1080 };
constexpr std::array<int, SettingPanel::kTimerCount> kSpinnerTops = { 720, 1440 };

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

// Widths of texts in one font, in pixels, each text measured once: the
// lists of both languages share many items (numbers, Off and On), and each
// measure shapes its text, looking for a font for every character that the
// font lacks.
class TextWidths {
public:
    explicit TextWidths(const QFont& font)
        : m_metrics(font)
    {
    }

    // The widest of `texts`.
    int Widest(const QStringList& texts)
    {
        int widest = 0;
        for (const QString& text : texts) {
            auto found = m_widths.constFind(text);
            if (found == m_widths.cend())
                found = m_widths.insert(text, m_metrics.horizontalAdvance(text));
            widest = std::max(widest, *found);
        }
        return widest;
    }

private:
    QFontMetrics m_metrics;
    QHash<QString, int> m_widths;
};

// The captions and items the panel shows in either language: the panel
// keeps its arrangement across a change of language. Revert CH. is measured
// with the four choices of Priority Fixed, Priority CH. with channel 16.
struct PanelTexts {
    std::array<QStringList, SettingPanel::kListCount + SettingPanel::kTimerCount> labels;
    std::array<QStringList, SettingPanel::kListCount> items;
};

PanelTexts TextsOfBothLanguages()
{
    PanelTexts texts;
    Settings fixed;
    fixed.priority = PriorityScan::kFixed;
    for (const Language language : { Language::kEnglish, Language::kChinese }) {
        for (int index = 0; index < SettingPanel::kListCount; ++index) {
            const SettingListView view
                = ViewSettingList(fixed, Settings::kLists[index], {}, language);
            texts.labels[static_cast<std::size_t>(index)] << QString::fromStdString(view.label);
            texts.items[static_cast<std::size_t>(index)] << ToQt(view.items);
        }
        for (int index = 0; index < SettingPanel::kTimerCount; ++index)
            texts.labels[static_cast<std::size_t>(SettingPanel::kListCount + index)]
                << QString::fromStdString(SettingTimerLabel(Settings::kTimers[index], language));
    }
    texts.items[Index(List::kPriorityChannel)] << QString::number(kZq614.channelCount);
    return texts;
}

} // namespace

SettingPanel::SettingPanel(EditedDocument& document, QWidget* parent)
    : QGroupBox(parent)
    , m_document(document)
{
    setObjectName(QStringLiteral("fraSetting"));
    setFont(UiFont(kLargePoints, true));
    auto* enterMovesFocus = new EnterMovesFocus(this);

    for (int index = 0; index < kListCount; ++index) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblSetting%1").arg(index));
        auto* list = new PanelList(this);
        list->setObjectName(QStringLiteral("CboSetting%1").arg(index));
        list->setFont(UiFont(kControlPoints));
        label->setBuddy(list);
        enterMovesFocus->Watch(*list);
        connect(list, &QComboBox::activated, this, [this, index](int position) {
            m_document.Edit([&](Document& edited) {
                return edited.ChooseSetting(Settings::kLists[index], position);
            });
        });
        m_lists[static_cast<std::size_t>(index)] = list;
        m_labels[static_cast<std::size_t>(index)] = label;
    }
    for (int index = 0; index < kTimerCount; ++index) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblSetting%1").arg(kListCount + index));
        auto* spinner = new SettingSpinBox(this);
        spinner->setObjectName(QStringLiteral("updSetting%1").arg(index));
        spinner->setFont(UiFont(kControlPoints));
        label->setBuddy(spinner);
        connect(spinner, &QSpinBox::editingFinished, this, &SettingPanel::CommitTimers);
        m_timers[static_cast<std::size_t>(index)] = spinner;
        m_labels[static_cast<std::size_t>(kListCount + index)] = label;
    }
    for (QLabel* label : m_labels) {
        label->setFont(UiFont(kControlPoints));
        label->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    }
    Arrange();
    connect(&m_document, &EditedDocument::Changed, this, &SettingPanel::ShowChanges);
}

void SettingPanel::Arrange()
{
    const PanelTexts texts = TextsOfBothLanguages();
    TextWidths widths(UiFont(kControlPoints));
    const auto labelWidth
        = [&](int index) { return widths.Widest(texts.labels[static_cast<std::size_t>(index)]); };
    // What a list needs beside its text: frame, arrow and margins.
    QComboBox* sample = m_lists[0];
    sample->resize(Twips(kListWidths[0]), Twips(kListHeight));
    const int listChrome = sample->width() - TextRoom(*sample);
    const auto listWidth = [&](int index) {
        return std::max(Twips(kListWidths[static_cast<std::size_t>(index)]),
            widths.Widest(texts.items[static_cast<std::size_t>(index)]) + listChrome);
    };
    const auto place = [&](int index, int labelLeft, int listLeft, int width, int top) {
        m_labels[static_cast<std::size_t>(index)]->setGeometry(
            labelLeft, top, listLeft - Twips(kLabelGap) - labelLeft, Twips(kListHeight));
        m_lists[static_cast<std::size_t>(index)]->setGeometry(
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
            const int revert = Index(kRowList);
            const int revertLeft = std::max(
                Twips(kRevertListLeft), labelLeft + labelWidth(revert) + Twips(kLabelGap));
            right = std::max(right, revertLeft + listWidth(revert));
            place(revert, labelLeft, right - listWidth(revert), listWidth(revert),
                Twips(kRowTops.back()));
        }
        for (std::size_t row = 0; row < column.lists.size(); ++row)
            place(column.lists[row], labelLeft, right - lists, lists, Twips(kRowTops[row]));
        columnLeft = right + Twips(revertColumn ? kSpinnerColumnGap : kColumnGap);
    }

    const int spinnerLeft = std::max(Twips(kSpinnerLabelLeft), columnLeft);
    int spinnerRight = spinnerLeft + Twips(kSpinnerIndent + kSpinnerWidth);
    for (int index = 0; index < kTimerCount; ++index)
        spinnerRight = std::max(spinnerRight, spinnerLeft + labelWidth(kListCount + index));
    for (int index = 0; index < kTimerCount; ++index) {
        const auto at = static_cast<std::size_t>(index);
        m_labels[static_cast<std::size_t>(kListCount + index)]->setGeometry(spinnerLeft,
            Twips(kSpinnerLabelTops[at]), spinnerRight - spinnerLeft, Twips(kListHeight));
        m_timers[at]->setGeometry(spinnerLeft + Twips(kSpinnerIndent), Twips(kSpinnerTops[at]),
            Twips(kSpinnerWidth), Twips(kSpinnerHeight));
    }
    setGeometry(Twips(2400), Twips(120),
        std::max(Twips(kFrameWidth), spinnerRight + Twips(kMargin)), Twips(kFrameHeight));
}

void SettingPanel::Setup(Language language)
{
    m_language = language;
    setTitle(QtText(kTextOptionalFeatures, language));
    for (int index = 0; index < kTimerCount; ++index) {
        const QString caption
            = QString::fromStdString(SettingTimerLabel(Settings::kTimers[index], language));
        m_labels[static_cast<std::size_t>(kListCount + index)]->setText(caption);
        m_timers[static_cast<std::size_t>(index)]->setAccessibleName(caption);
    }
    Show();
}

void SettingPanel::CommitTimers()
{
    const Settings settings = m_document.Get().CurrentSettings();
    for (int index = 0; index < kTimerCount; ++index) {
        SettingSpinBox& spinner = *m_timers[static_cast<std::size_t>(index)];
        spinner.interpretText();
        const Settings::Timer timer = Settings::kTimers[index];
        if (spinner.value() != TimerSeconds(settings, timer))
            m_document.Edit(
                [&](Document& edited) { return edited.SetTimer(timer, spinner.value()); });
    }
}

void SettingPanel::ShowChanges(const DocumentChanges& changes)
{
    if (changes.settings || changes.document)
        Show();
}

void SettingPanel::Show()
{
    const Document& document = m_document.Get();
    const Settings settings = document.CurrentSettings();
    const std::vector<int> programmed = document.ProgrammedChannels();
    for (int index = 0; index < kListCount; ++index) {
        const SettingListView view
            = ViewSettingList(settings, Settings::kLists[index], programmed, m_language);
        const QString caption = QString::fromStdString(view.label);
        m_labels[static_cast<std::size_t>(index)]->setText(caption);
        QComboBox& list = *m_lists[static_cast<std::size_t>(index)];
        list.setAccessibleName(caption);
        const QSignalBlocker blocker(list);
        const QStringList items = ToQt(view.items);
        if (Items(list) != items) {
            list.clear();
            list.addItems(items);
        }
        list.setCurrentIndex(view.selected.value_or(-1));
        list.setEnabled(view.enabled);
    }
    for (int index = 0; index < kTimerCount; ++index) {
        SettingSpinBox& spinner = *m_timers[static_cast<std::size_t>(index)];
        const QSignalBlocker blocker(spinner);
        spinner.setValue(TimerSeconds(settings, Settings::kTimers[index]));
    }
}
