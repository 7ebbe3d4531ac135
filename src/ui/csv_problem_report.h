// The report of CHIRP CSV rows read by an import or a paste: the rows that
// cannot be represented on this radio and the values adjusted to it, by line.
#pragma once

#include "files/chirp_csv.h"

#include <QString>

// Empty when there is nothing to report; `source` names the file or the
// pasted text in the heading of the rejected rows.
QString CsvProblemReport(const CsvRead& read, const QString& source);
