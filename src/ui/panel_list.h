// A list of the model and optional features panels. A QComboBox builds its
// popup as soon as its font is set, to give the popup that font; the panels
// set the font of fourteen lists before the window is first shown, none of
// which is open then. A panel list gives its popup the font when the popup
// first opens, so the window shows without building them.
#pragma once

#include <QComboBox>

class PanelList : public QComboBox {
    Q_OBJECT

public:
    explicit PanelList(QWidget* parent);

    void showPopup() override;

protected:
    void changeEvent(QEvent* event) override;

private:
    bool m_popupHasFont = false;
};
