#include "csv_problem_report.h"

#include "message_prompt.h"
#include "session/problem_report.h"
#include "user_prompts.h"

namespace {

QMessageBox::StandardButton StandardButton(RowsButton button)
{
    return button == RowsButton::kCancel ? QMessageBox::Cancel : QMessageBox::Ok;
}

} // namespace

bool ConfirmCsvRows(UserPrompts& prompts, QWidget* parent, Language language, const CsvRead& read,
    bool hasRows, const QString& source, const QString& nothing, const QString& choice)
{
    const RowsQuestion question = CsvRowsQuestion(read.problems, hasRows, source.toStdString(),
        nothing.toStdString(), choice.toStdString(), language);
    const QString text = QString::fromStdString(question.text);
    switch (question.prompt) {
    case RowsPrompt::kNone:
        return true;
    case RowsPrompt::kInform:
        prompts.Inform(parent, QMessageBox::Warning, kAppTitle, text);
        return false;
    case RowsPrompt::kAsk:
        break;
    }
    const MessageRequest request { QMessageBox::Warning, kAppTitle, text,
        QMessageBox::Ok | QMessageBox::Cancel, StandardButton(question.defaultButton) };
    return prompts.Ask(parent, request) == QMessageBox::Ok;
}
