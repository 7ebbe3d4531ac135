// The model information panel "fraModel": the model and its frequency range,
// fixed texts in two one-item lists ("CboModel0", "CboModel1").
#pragma once

#include "core/language.h"

#include <QGroupBox>

#include <array>

class QComboBox;
class QLabel;

class ModelPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit ModelPanel(QWidget* parent);

    // Captions in `language`; each list holds its one item, selected.
    void Setup(Language language);

private:
    std::array<QLabel*, 2> m_labels {};
    std::array<QComboBox*, 2> m_lists {};
};
