#include "problem_report.h"

#include "core/text_ids.h"
#include "core/texts.h"

namespace {

// The problems of one kind, or nothing when there are none.
std::vector<std::string> ProblemLines(
    const std::vector<CsvProblem>& problems, bool rejected, Language language)
{
    std::vector<std::string> lines;
    int unlisted = 0;
    for (const CsvProblem& problem : problems) {
        if (problem.Rejects() != rejected)
            continue;
        if (static_cast<int>(lines.size()) == kListedProblems) {
            ++unlisted;
            continue;
        }
        lines.push_back(FormatText(kTextLine, language,
            { std::to_string(problem.line), CsvProblemText(problem, language) }));
    }
    if (unlisted > 0)
        lines.push_back(FormatText(kTextMoreLines, language, { std::to_string(unlisted) }));
    return lines;
}

bool AnyRejected(const std::vector<CsvProblem>& problems)
{
    for (const CsvProblem& problem : problems)
        if (problem.Rejects())
            return true;
    return false;
}

} // namespace

std::string ProblemReport::Text() const
{
    std::string text;
    for (const ProblemReportSection& section : sections) {
        if (!text.empty())
            text += "\n\n";
        text += section.heading;
        for (const std::string& line : section.lines)
            text += '\n' + line;
    }
    return text;
}

ProblemReport CsvProblemReport(
    const std::vector<CsvProblem>& problems, const std::string& source, Language language)
{
    ProblemReport report;
    std::vector<std::string> rejected = ProblemLines(problems, true, language);
    if (!rejected.empty())
        report.sections.push_back(
            { FormatText(kTextRejectedRows, language, { source }), std::move(rejected) });
    std::vector<std::string> adjusted = ProblemLines(problems, false, language);
    if (!adjusted.empty())
        report.sections.push_back({ Text(kTextAdjustedRows, language), std::move(adjusted) });
    return report;
}

RowsQuestion CsvRowsQuestion(const std::vector<CsvProblem>& problems, bool hasRows,
    const std::string& source, const std::string& nothing, const std::string& choice,
    Language language)
{
    const std::string report = CsvProblemReport(problems, source, language).Text();
    RowsQuestion question;
    if (!hasRows) {
        question.prompt = RowsPrompt::kInform;
        question.text = report.empty() ? nothing : nothing + "\n\n" + report;
        return question;
    }
    if (report.empty())
        return question;
    question.prompt = RowsPrompt::kAsk;
    question.text = report + "\n\n" + choice;
    question.defaultButton = AnyRejected(problems) ? RowsButton::kCancel : RowsButton::kOk;
    question.escapeButton = RowsButton::kCancel;
    return question;
}
