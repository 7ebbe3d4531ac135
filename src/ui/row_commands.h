// The row commands of the channel grid: its context menu (clearing the
// selected channels, moving them up or down a row, setting one column for
// every selected programmed channel) and the clipboard. Copied rows go to the
// clipboard as CHIRP CSV text with tabs, for spreadsheets and CHIRP, and as
// the program's own rows, which paste back byte for byte. A paste fills the
// selected rows and those after them; rows that cannot be represented on this
// radio are listed before anything changes, and a clipboard larger than a
// file read may be (kMaxFileSize) is refused before it is read. Each change is
// one undo step.
#pragma once

#include "command_context.h"
#include "core/channel_edits.h"

#include <QList>

#include <vector>

class ChannelView;
class QAction;
class QMenu;
class QPoint;

class RowCommands {
public:
    RowCommands(const CommandContext& context, ChannelView& grid);

    // The context menu at `position` in the grid's viewport; the clipboard's
    // tools close it.
    void ShowMenu(const QPoint& position, const QList<QAction*>& clipboardTools);

    void Copy();
    void Cut();
    void Paste();

private:
    void AddColumnMenu(QMenu& menu, ChannelField field, const std::vector<ChannelItem>& items);
    void ChooseToneForSelected(ChannelField field);
    void ClearSelected();
    // The selected rows move as a block; the rows they pass take their places.
    void MoveSelected(int step);
    // Chooses `item` for every selected programmed channel that offers it and
    // names the others.
    void SetSelectedColumn(ChannelField field, const ChannelItem& item);
    std::vector<int> SelectedProgrammed() const;
    QString Header(ChannelField field) const;

    CommandContext m_context;
    ChannelView& m_grid;
};
