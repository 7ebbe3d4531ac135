// The optional features panel "fraSetting": twelve lists ("CboSetting0" to
// "CboSetting11", in the order of Settings::kLists), two number boxes with
// spinners ("updSetting0", "updSetting1": Dropout Delay Time, Tx Dwell Time)
// and their labels. It shows what the Document says and hands each choice
// back to it: a list item when it is chosen, a number when its entry is
// finished.
#pragma once

#include "core/language.h"
#include "core/settings.h"

#include <QGroupBox>

#include <array>
#include <iterator>

class EditedDocument;
class QComboBox;
class QLabel;
class SettingSpinBox;
struct DocumentChanges;

class SettingPanel : public QGroupBox {
    Q_OBJECT

public:
    static constexpr int kListCount = static_cast<int>(std::size(Settings::kLists));
    static constexpr int kTimerCount = static_cast<int>(std::size(Settings::kTimers));

    SettingPanel(EditedDocument& document, QWidget* parent);

    // Captions and items in `language`; the lists keep their selections.
    void Setup(Language language);

    // A number still being typed counts as entered.
    void CommitTimers();

private:
    void Show();
    void ShowChanges(const DocumentChanges& changes);
    void Arrange();

    EditedDocument& m_document;
    Language m_language = Language::kChinese;
    std::array<QComboBox*, kListCount> m_lists {};
    // Each spinner carries its own number box.
    std::array<SettingSpinBox*, kTimerCount> m_timers {};
    std::array<QLabel*, kListCount + kTimerCount> m_labels {};
};
