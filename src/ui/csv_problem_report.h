// The report of CHIRP CSV rows read by an import or a paste, shown in a
// message box as the session words it (session/problem_report.h).
#pragma once

#include "core/language.h"
#include "files/chirp_reader.h"

#include <QString>

class QWidget;
class UserPrompts;

// What the user sees before rows are taken in. Without rows to take, the
// message `nothing` and the report; with a report, the report and `choice`,
// answered OK or Cancel. True when the rows may be taken in; `source` names
// the file or the pasted text in the heading of the rejected rows.
bool ConfirmCsvRows(UserPrompts& prompts, QWidget* parent, Language language, const CsvRead& read,
    bool hasRows, const QString& source, const QString& nothing, const QString& choice);
