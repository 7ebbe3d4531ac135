/*
 * Table tests for the two steps taken before New, Open or Close replaces or drops the document.
 * SaveFirstQuestionFor picks the question from three inputs: the command, whether the document
 * differs from its saved file, and whether it holds unsaved edits. SaveFirstStepAfter turns the
 * question and the user's answer into going on, stopping, or saving and then going on. The cases
 * show that New always asks kClearAll. Open asks to save whenever the document differs from its
 * file, even with no edits. Close asks only when there are unsaved edits.
 */
#include "session/save_first.h"

#include <gtest/gtest.h>

namespace {

TEST(SaveFirst, QuestionBeforeEachCommand)
{
    using Q = SaveFirstQuestion;
    const struct {
        SaveFirstCommand command;
        bool differsFromSaved;
        bool hasUnsavedEdits;
        SaveFirstQuestion question;
    } kCases[] = {
        { SaveFirstCommand::kNew, false, false, Q::kClearAll },
        { SaveFirstCommand::kNew, true, true, Q::kClearAll },
        { SaveFirstCommand::kOpen, false, false, Q::kNone },
        { SaveFirstCommand::kOpen, true, true, Q::kSaveChanges },
        // differs from the file yet holds no edit since it came in
        { SaveFirstCommand::kOpen, true, false, Q::kSaveChanges },
        { SaveFirstCommand::kClose, true, false, Q::kNone },
        { SaveFirstCommand::kClose, true, true, Q::kSaveChanges },
        { SaveFirstCommand::kClose, false, false, Q::kNone },
    };
    // The failure message prints the command as a number and both flags, so a failing row can be
    // found in the table.
    for (const auto& c : kCases)
        EXPECT_EQ(
            SaveFirstQuestionFor(c.command, c.differsFromSaved, c.hasUnsavedEdits), c.question)
            << static_cast<int>(c.command) << ' ' << c.differsFromSaved << ' ' << c.hasUnsavedEdits;
}

TEST(SaveFirst, StepAfterEachAnswer)
{
    using Q = SaveFirstQuestion;
    using A = SaveFirstAnswer;
    using S = SaveFirstStep;
    // kNone never stops the command, even when the answer is Cancel.
    const struct {
        SaveFirstQuestion question;
        SaveFirstAnswer answer;
        SaveFirstStep step;
    } kCases[] = {
        { Q::kNone, A::kCancel, S::kGoOn },
        { Q::kClearAll, A::kOk, S::kGoOn },
        { Q::kClearAll, A::kCancel, S::kStop },
        { Q::kSaveChanges, A::kYes, S::kSaveThenGoOn },
        { Q::kSaveChanges, A::kNo, S::kGoOn },
        { Q::kSaveChanges, A::kCancel, S::kStop },
    };
    for (const auto& c : kCases)
        EXPECT_EQ(SaveFirstStepAfter(c.question, c.answer), c.step)
            << static_cast<int>(c.question) << ' ' << static_cast<int>(c.answer);
}

} // namespace
