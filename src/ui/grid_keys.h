// What a key does in the channel grid and its editors.
#pragma once

#include <QKeyEvent>
#include <QString>

inline bool IsEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// A digit or the decimal point: what a frequency is typed with.
inline bool IsFrequencyCharacter(const QString& text)
{
    return text.size() == 1 && ((text[0] >= u'0' && text[0] <= u'9') || text[0] == u'.');
}

// A key that types a visible character, not a shortcut.
inline bool TypesCharacter(const QKeyEvent& event)
{
    return !event.text().isEmpty() && event.text()[0].isPrint()
        && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}
