#include "csv_problem_report.h"

#include "ui_text.h"
#include "user_prompts.h"

#include <QStringList>

namespace {

// Lines listed per kind of problem; a long list ends in a count of the rest.
constexpr int kListedProblems = 15;

// The problems of one kind, one line each, as "Line 5: reason".
QString ProblemList(const CsvRead& read, bool rejected, Language language)
{
    QStringList lines;
    int unlisted = 0;
    for (const CsvProblem& problem : read.problems) {
        if (problem.Rejects() != rejected)
            continue;
        if (lines.size() == kListedProblems) {
            ++unlisted;
            continue;
        }
        lines << QtText(kTextLine, language)
                     .arg(QString::number(problem.line),
                         QString::fromStdString(CsvProblemText(problem, language)));
    }
    if (unlisted > 0)
        lines << QtText(kTextMoreLines, language).arg(unlisted);
    return lines.join(QLatin1Char('\n'));
}

} // namespace

QString CsvProblemReport(const CsvRead& read, const QString& source, Language language)
{
    QStringList sections;
    const QString rejected = ProblemList(read, true, language);
    if (!rejected.isEmpty())
        sections << QtText(kTextRejectedRows, language).arg(source) + QLatin1Char('\n') + rejected;
    const QString adjusted = ProblemList(read, false, language);
    if (!adjusted.isEmpty())
        sections << QtText(kTextAdjustedRows, language) + QLatin1Char('\n') + adjusted;
    return sections.join(QStringLiteral("\n\n"));
}

bool ConfirmCsvRows(UserPrompts& prompts, QWidget* parent, Language language, const CsvRead& read,
    bool hasRows, const QString& source, const QString& nothing, const QString& choice)
{
    const QString report = CsvProblemReport(read, source, language);
    if (!hasRows) {
        prompts.Inform(parent, QMessageBox::Warning, kAppTitle,
            report.isEmpty() ? nothing : nothing + QStringLiteral("\n\n") + report);
        return false;
    }
    if (report.isEmpty())
        return true;
    const MessageRequest question { QMessageBox::Warning, kAppTitle,
        report + QStringLiteral("\n\n") + choice, QMessageBox::Ok | QMessageBox::Cancel,
        read.HasRejected() ? QMessageBox::Cancel : QMessageBox::Ok };
    return prompts.Ask(parent, question) == QMessageBox::Ok;
}
