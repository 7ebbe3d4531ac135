// Enter in the watched controls moves the keyboard focus on, as Tab does.
#pragma once

#include <QObject>

class QWidget;

class EnterMovesFocus : public QObject {
public:
    using QObject::QObject;

    void Watch(QWidget& control);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};

// Moves the focus from `control` to the next control of its window's tab order.
void MoveFocusOn(QWidget& control);
