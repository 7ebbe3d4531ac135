// A key of the channel grid or its editors as the session's grid rules
// (session/grid_entry.h) take it.
#pragma once

#include "session/grid_entry.h"

#include <QKeyEvent>
#include <QString>

inline GridKeyPress GridKeyPressOf(const QKeyEvent& event)
{
    GridKeyPress press;
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    press.shift = modifiers & Qt::ShiftModifier;
    press.control = modifiers & Qt::ControlModifier;
    press.alt = modifiers & (Qt::AltModifier | Qt::MetaModifier);
    switch (event.key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        press.key = GridKey::kEnter;
        break;
    case Qt::Key_Escape:
        press.key = GridKey::kEscape;
        break;
    case Qt::Key_Backtab:
        press.shift = true;
        [[fallthrough]];
    case Qt::Key_Tab:
        press.key = GridKey::kTab;
        break;
    case Qt::Key_Up:
        press.key = GridKey::kUp;
        break;
    case Qt::Key_Down:
        press.key = GridKey::kDown;
        break;
    case Qt::Key_Left:
        press.key = GridKey::kLeft;
        break;
    case Qt::Key_Right:
        press.key = GridKey::kRight;
        break;
    case Qt::Key_Home:
        press.key = GridKey::kHome;
        break;
    case Qt::Key_End:
        press.key = GridKey::kEnd;
        break;
    case Qt::Key_PageUp:
        press.key = GridKey::kPageUp;
        break;
    case Qt::Key_PageDown:
        press.key = GridKey::kPageDown;
        break;
    case Qt::Key_Menu:
        press.key = GridKey::kContextMenu;
        break;
    case Qt::Key_F10:
        press.key = GridKey::kF10;
        break;
    default:
        // A key that types a visible character.
        if (!event.text().isEmpty() && event.text()[0].isPrint()) {
            press.key = GridKey::kCharacter;
            press.text = event.text().toStdString();
        }
        break;
    }
    return press;
}
