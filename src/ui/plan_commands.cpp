#include "plan_commands.h"

#include "channel_table_model.h"
#include "document_commands.h"
#include "edited_document.h"
#include "new_from_plan_dialog.h"
#include "plan_check_dialogs.h"
#include "session/plan_view.h"
#include "user_prompts.h"

PlanCommands::PlanCommands(
    const CommandContext& context, DocumentCommands& documents, ChannelTableModel& grid)
    : m_context(context)
    , m_documents(documents)
    , m_grid(grid)
{
}

// The plan is chosen first, so that cancelling the dialog asks nothing.
void PlanCommands::NewFromPlan()
{
    NewFromPlanDialog dialog(
        m_context.prompts, m_context.lastFolder, m_context.language, &m_context.window);
    if (m_context.prompts.RunDialog(dialog) != QDialog::Accepted)
        return;
    m_documents.NewFrom(PlanProgramming(
        dialog.Plan(), dialog.From(), dialog.ChosenTone(), m_context.document.Get().Profile()));
}

// The grid marks the findings before they are shown, so that the marks
// stand beside the list.
void PlanCommands::CheckAgainstPlan()
{
    PlanChoiceDialog choice(
        m_context.prompts, m_context.lastFolder, m_context.language, &m_context.window);
    if (m_context.prompts.RunDialog(choice) != QDialog::Accepted)
        return;
    const ChannelPlan& plan = choice.Plan();
    const Document& document = m_context.document.Get();
    m_grid.MarkFindings(plan);
    PlanFindingsDialog findings(plan,
        ::CheckAgainstPlan(document.Image(), plan, document.Profile(), m_context.language),
        m_context.language, &m_context.window);
    m_context.prompts.RunDialog(findings);
}
