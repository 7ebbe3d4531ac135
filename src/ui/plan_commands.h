// The window's channel plan commands: File > New from Channel Plan... makes a
// new document from a plan in one step of the undo history; Program > Check
// Against Plan... shows the findings and has the grid mark their cells.
#pragma once

#include "command_context.h"

class ChannelTableModel;
class DocumentCommands;

class PlanCommands {
public:
    PlanCommands(
        const CommandContext& context, DocumentCommands& documents, ChannelTableModel& grid);

    void NewFromPlan();
    void CheckAgainstPlan();

private:
    CommandContext m_context;
    DocumentCommands& m_documents;
    ChannelTableModel& m_grid;
};
