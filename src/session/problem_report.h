// What the window and the page show before CSV or pasted rows go in: the
// rows that cannot be represented on this radio and the values adjusted to
// it, listed by line, and the question that carries them.
#pragma once

#include "core/language.h"
#include "files/csv_problem.h"

#include <string>
#include <vector>

// One kind of problem: its heading and a line per problem, as
// "Line 5: reason"; a long list ends in a count of the rest.
struct ProblemReportSection {
    std::string heading;
    std::vector<std::string> lines;
};

// The rejected rows first, then the adjusted ones; a kind without problems
// has no section.
struct ProblemReport {
    std::vector<ProblemReportSection> sections;

    bool Empty() const { return sections.empty(); }
    // The sections as one text, a blank line between them.
    std::string Text() const;
};

// Lines listed per kind of problem before the count of the rest.
constexpr int kListedProblems = 15;

// `source` names the file or the pasted text in the heading of the
// rejected rows.
ProblemReport CsvProblemReport(
    const std::vector<CsvProblem>& problems, const std::string& source, Language language);

enum class RowsPrompt {
    kNone, // take the rows without asking
    kInform, // nothing to take: a warning with OK
    kAsk, // a warning with OK (take the others) and Cancel (change nothing)
};

enum class RowsButton { kOk, kCancel };

struct RowsQuestion {
    RowsPrompt prompt = RowsPrompt::kNone;
    std::string text;
    RowsButton defaultButton = RowsButton::kOk; // Cancel when a row is rejected
    RowsButton escapeButton = RowsButton::kOk;
};

// What the user sees before rows are taken in. Without rows to take, the
// message `nothing` and the report; with a report, the report and `choice`.
RowsQuestion CsvRowsQuestion(const std::vector<CsvProblem>& problems, bool hasRows,
    const std::string& source, const std::string& nothing, const std::string& choice,
    Language language);
