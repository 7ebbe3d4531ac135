// The window's texts as Qt strings: the text table's texts in the window's
// language, lists of them, and the title of the program's message boxes.
#pragma once

#include "core/language.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "ui/message_prompt.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

// Text of base number `base` in `language`.
inline QString QtText(int base, Language language)
{
    return QString::fromStdString(Text(base, language));
}

inline QStringList ToQt(const std::vector<std::string>& texts)
{
    QStringList list;
    for (const std::string& text : texts)
        list << QString::fromStdString(text);
    return list;
}
