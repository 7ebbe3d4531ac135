/*
 * Checks how problems found in CSV rows become a user-facing report and a question about taking
 * the rows. Rejected and Adjusted build one problem of each kind on a given line, and Many builds
 * a run of them. Reason fetches a kind's English text so the expectations never spell out that
 * wording. The first two tests cover CsvProblemReport: its sections, the cap on lines per section
 * and the joined Text. The third covers CsvRowsQuestion: the prompt, the default and escape
 * buttons, and how its text joins the given messages with the report's Text.
 */
#include "session/problem_report.h"

#include <gtest/gtest.h>

namespace {

// A kLocationEmpty problem; the cases expect it under the heading for rows left out. Adjusted
// below makes a kSkipPriority problem, which lands under the heading for adjusted values.
CsvProblem Rejected(int line) { return { line, CsvProblemCode::kLocationEmpty, {} }; }
CsvProblem Adjusted(int line) { return { line, CsvProblemCode::kSkipPriority, {} }; }

// Takes a plain function pointer, so Rejected or Adjusted can be passed by name.
std::vector<CsvProblem> Many(CsvProblem (*make)(int), int count)
{
    std::vector<CsvProblem> problems;
    for (int line = 1; line <= count; ++line)
        problems.push_back(make(line + 1));
    return problems;
}

std::string Reason(CsvProblem (*make)(int)) { return CsvProblemText(make(0), Language::kEnglish); }

TEST(ProblemReportTest, ListsEachKindUnderItsHeadingUpToTheCap)
{
    const std::string rejectedHeading
        = "These rows of a.csv cannot be represented on this radio and are left out:";
    const std::string adjustedHeading = "These values were adjusted to the radio:";
    // lineCounts holds one count per section. lastLine is the last line of the last section. The
    // cap cases show how a kind is cut off: 16 problems give 15 listed lines plus "... and 1
    // more", and 20 give 15 plus "... and 5 more", so a capped section still has 16 lines.
    const struct {
        const char* name;
        std::vector<CsvProblem> problems;
        std::vector<std::string> headings;
        std::vector<std::size_t> lineCounts;
        std::string lastLine;
    } kCases[] = {
        { "none", {}, {}, {}, "" },
        { "adjusted only", { Adjusted(4) }, { adjustedHeading }, { 1 },
            "Line 4: " + Reason(Adjusted) },
        { "rejected before adjusted, whatever the order", { Adjusted(2), Rejected(3) },
            { rejectedHeading, adjustedHeading }, { 1, 1 }, "Line 2: " + Reason(Adjusted) },
        { "fifteen listed in full", Many(Rejected, 15), { rejectedHeading }, { 15 },
            "Line 16: " + Reason(Rejected) },
        { "the sixteenth is counted", Many(Rejected, 16), { rejectedHeading }, { 16 },
            "... and 1 more" },
        { "the cap holds per kind", Many(Adjusted, 20), { adjustedHeading }, { 16 },
            "... and 5 more" },
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.name);
        const ProblemReport report = CsvProblemReport(test.problems, "a.csv", Language::kEnglish);
        // An ASSERT leaves the whole test, not just this case. Checking the section count first
        // keeps the loop below from reading past test.headings.
        ASSERT_EQ(report.sections.size(), test.headings.size());
        for (std::size_t i = 0; i < report.sections.size(); ++i) {
            EXPECT_EQ(report.sections[i].heading, test.headings[i]);
            EXPECT_EQ(report.sections[i].lines.size(), test.lineCounts[i]);
        }
        // The "none" case yields no sections, and calling back() on an empty vector is undefined,
        // so the last-line check runs only for a non-empty report.
        if (!report.Empty()) {
            EXPECT_EQ(report.sections.back().lines.back(), test.lastLine);
        }
    }
}

TEST(ProblemReportTest, TextJoinsSectionsWithABlankLine)
{
    const ProblemReport report
        = CsvProblemReport({ Rejected(3), Adjusted(5) }, "the clipboard", Language::kEnglish);
    // Each heading is followed by its lines on new lines, sections are joined by "\n\n", and the
    // source name passed in ("the clipboard") is what appears in the heading.
    EXPECT_EQ(report.Text(),
        "These rows of the clipboard cannot be represented on this radio and are left out:\n"
        "Line 3: "
            + Reason(Rejected)
            + "\n\nThese values were adjusted to the radio:\nLine 5: " + Reason(Adjusted));
}

// Taken together, the cases give these rules. With no rows, the prompt is kInform with OK on both
// buttons, whatever the problems. Clean rows need no prompt. Rows with only adjustments are asked
// about with OK as the default. Any rejected row makes Cancel the default. Escape means Cancel
// whenever the user is asked.
TEST(ProblemReportTest, QuestionDependsOnRowsAndRejections)
{
    const struct {
        const char* name;
        std::vector<CsvProblem> problems;
        bool hasRows;
        RowsPrompt prompt;
        RowsButton defaultButton;
        RowsButton escapeButton;
    } kCases[] = {
        { "clean rows go in unasked", {}, true, RowsPrompt::kNone, RowsButton::kOk,
            RowsButton::kOk },
        { "nothing to take", {}, false, RowsPrompt::kInform, RowsButton::kOk, RowsButton::kOk },
        { "nothing to take, with a report", { Rejected(2) }, false, RowsPrompt::kInform,
            RowsButton::kOk, RowsButton::kOk },
        { "adjusted only: OK is the default", { Adjusted(2) }, true, RowsPrompt::kAsk,
            RowsButton::kOk, RowsButton::kCancel },
        { "a rejected row: Cancel is the default", { Adjusted(2), Rejected(3) }, true,
            RowsPrompt::kAsk, RowsButton::kCancel, RowsButton::kCancel },
    };
    for (const auto& test : kCases) {
        SCOPED_TRACE(test.name);
        // "Nothing." is the message for having nothing to take, and "Choose." is the question
        // added after the report when asking.
        const RowsQuestion question = CsvRowsQuestion(
            test.problems, test.hasRows, "a.csv", "Nothing.", "Choose.", Language::kEnglish);
        EXPECT_EQ(question.prompt, test.prompt);
        EXPECT_EQ(question.defaultButton, test.defaultButton);
        EXPECT_EQ(question.escapeButton, test.escapeButton);
        const std::string report
            = CsvProblemReport(test.problems, "a.csv", Language::kEnglish).Text();
        // kInform shows the message, plus a blank line and the report when there is one. kAsk
        // shows the report, then a blank line, then the question. The text is not checked for
        // kNone.
        if (test.prompt == RowsPrompt::kInform) {
            EXPECT_EQ(question.text, report.empty() ? "Nothing." : "Nothing.\n\n" + report);
        } else if (test.prompt == RowsPrompt::kAsk) {
            EXPECT_EQ(question.text, report + "\n\nChoose.");
        }
    }
}

} // namespace
