#include "csv_problem_report.h"

#include "core/text_ids.h"
#include "core/text_table.h"

#include <QStringList>

namespace {

// Lines listed per kind of problem; a long list ends in a count of the rest.
constexpr int kListedProblems = 15;

QString Text(int base) { return QString::fromStdString(GetText(base)); }

// The problems of one kind, one line each, as "Line 5: reason".
QString ProblemList(const CsvRead& read, bool rejected)
{
    QStringList lines;
    int unlisted = 0;
    for (const CsvProblem& problem : read.problems) {
        if (problem.rejected != rejected)
            continue;
        if (lines.size() == kListedProblems) {
            ++unlisted;
            continue;
        }
        lines << Text(kTextLine).arg(
            QString::number(problem.line), QString::fromStdString(problem.reason));
    }
    if (unlisted > 0)
        lines << Text(kTextMoreLines).arg(unlisted);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString CsvProblemReport(const CsvRead& read, const QString& source)
{
    QStringList sections;
    const QString rejected = ProblemList(read, true);
    if (!rejected.isEmpty())
        sections << Text(kTextRejectedRows).arg(source) + QLatin1Char('\n') + rejected;
    const QString adjusted = ProblemList(read, false);
    if (!adjusted.isEmpty())
        sections << Text(kTextAdjustedRows) + QLatin1Char('\n') + adjusted;
    return sections.join(QStringLiteral("\n\n"));
}
