// The optional features panel fraSetting: twelve lists, two number boxes with
// spinners and their labels. The panel shows a SettingsPanel model, which
// holds the items, the selections and the Priority dependency; the widgets
// pass the user's choices to it and show what it holds.
#pragma once

#include "core/e2prom.h"
#include "core/settings_binding.h"
#include "core/settings_panel.h"

#include <QGroupBox>

#include <array>

class QComboBox;
class QLabel;
class SettingSpinBox;

// Which channels 1-16 are programmed (index 0 unused).
using ProgrammedChannels = std::array<bool, kChannelCount + 1>;

class SettingPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit SettingPanel(QWidget* parent);

    // Captions and item lists in the current language; the lists keep their
    // selected positions.
    void SetupSettingPanel(const ProgrammedChannels& programmed);

    // Image -> panel, step by step: a step that fails leaves its control as it was.
    void Refresh(const E2prom& image, const ProgrammedChannels& programmed);
    // Panel -> image; a number still being typed counts as entered.
    void Store(E2prom& image);

    // Keeps the Priority CH. list equal to the programmed channels as the grid
    // gains or loses one; the selected channel stays selected.
    void AddPriorityChannel(int channel);
    void RemovePriorityChannel(int channel);

    std::array<QComboBox*, kSettingLists> CboSetting;
    // Each spinner carries its own number box.
    std::array<SettingSpinBox*, kSettingSpinners> updSetting;
    std::array<QLabel*, kSettingLists + kSettingSpinners> lblSetting;

signals:
    // The user chose in a list or finished entering a number.
    void Edited();

private:
    void ShowModel();
    void Arrange();

    SettingsPanel m_model;
};
