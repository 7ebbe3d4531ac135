// The model information panel fraModel: the model and its frequency range,
// fixed texts in two one-item lists.
#pragma once

#include <QGroupBox>

#include <array>

class QComboBox;
class QLabel;

class ModelPanel : public QGroupBox {
    Q_OBJECT

public:
    explicit ModelPanel(QWidget* parent);

    // Captions in the current language; each list holds its one item, selected.
    void SetupModelPanel();

    std::array<QLabel*, 2> LblModel;
    std::array<QComboBox*, 2> CboModel;
};
