#include "panel_list.h"

#include <QEvent>

PanelList::PanelList(QWidget* parent)
    : QComboBox(parent)
{
}

void PanelList::showPopup()
{
    if (!m_popupHasFont) {
        m_popupHasFont = true;
        QEvent fontChange(QEvent::FontChange);
        QComboBox::changeEvent(&fontChange);
    }
    QComboBox::showPopup();
}

// Until the popup first opens, a new font only repaints the list. The panels
// place their lists themselves, so no size hint of an older font is kept.
void PanelList::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::FontChange && !m_popupHasFont) {
        QWidget::changeEvent(event);
        return;
    }
    QComboBox::changeEvent(event);
}
