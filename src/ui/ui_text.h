// The window's texts as Qt strings: the text table's texts in the current
// language, lists of them, and the title of the program's message boxes.
#pragma once

#include "core/text_table.h"
#include "link/message_prompt.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// Text of base number `base` in the current language.
inline QString QtText(int base) { return QString::fromStdString(GetText(base)); }

inline QStringList ToQt(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list;
}
