// The report of CHIRP CSV rows read by an import or a paste: the rows that
// cannot be represented on this radio and the values adjusted to it, by line.
#pragma once

#include "core/language.h"
#include "files/chirp_reader.h"

#include <QString>

class QWidget;
class UserPrompts;

// Empty when there is nothing to report; `source` names the file or the
// pasted text in the heading of the rejected rows.
QString CsvProblemReport(const CsvRead& read, const QString& source, Language language);

// What the user sees before rows are taken in. Without rows to take, the
// message `nothing` and the report; with a report, the report and `choice`,
// answered OK or Cancel. True when the rows may be taken in.
bool ConfirmCsvRows(UserPrompts& prompts, QWidget* parent, Language language, const CsvRead& read,
    bool hasRows, const QString& source, const QString& nothing, const QString& choice);
