// The channel grid ("Channelgrid"): a view of the ChannelTableModel that
// obeys the session's grid rules (session/grid_entry.h), which the page
// obeys too. A click opens the editor of its cell (an empty channel's goes to
// its Rx Freq, Enc. without a transmit frequency to Tx Freq); Enter moves
// right on the frequency columns and opens a programmed channel's list
// elsewhere; a digit or "." opens the frequency box with that character;
// after an editor's Enter the next cell becomes current, after the last
// column the next row's Rx Freq, after the last row the first; Alt+Up/Down
// move the selected channels. Cells are selected as in a spreadsheet (Shift
// and Ctrl extend, a click on a channel number selects its row); row commands
// act on the selected rows.
//
// Rows and columns are counted as the window counts them: channels 1-16 and
// fields 1-8 (Rx Freq to BCL).
#pragma once

#include "core/frequency.h"
#include "session/grid_entry.h"

#include <QTableView>

#include <functional>
#include <vector>

class ChannelEditorDelegate;
class ChannelTableModel;

class ChannelView : public QTableView {
    Q_OBJECT

public:
    // `warnOutOfBand` runs before a typed frequency outside `band` is entered.
    ChannelView(const Band& band, std::function<void()> warnOutOfBand, QWidget* parent);

    ChannelTableModel* ChannelModel() const;

    // The current cell (channel, field 1-8).
    int Row() const;
    int Col() const;
    void SetCurrentCell(int row, int col);

    // The channels whose rows hold a selected cell, ascending; the current
    // cell's channel when nothing is selected. Never empty.
    std::vector<int> SelectedChannels() const;
    // Selects the whole rows of `channels`; the first becomes current.
    void SelectChannels(const std::vector<int>& channels);

    // Opens the editor of the current cell; a list cell without a text has none.
    void OpenEditor();
    void CommitOpenEditor();

signals:
    // Alt+Up (-1) or Alt+Down (1): the selected channels move a row.
    void MoveChannelsRequested(int step);

protected:
    QModelIndex moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    // The grid rules' key for a cursor move of the view; kOther for the
    // moves that are not the grid's (Tab's, which the grid does not take).
    static GridKey CursorKey(CursorAction action);
    const Document& ShownDocument() const;
    GridCell Current() const { return { Row(), Col() }; }
    void SetCurrentCell(GridCell cell) { SetCurrentCell(cell.row, cell.col); }
    // Does what the grid rules answer to a key or a click.
    void Follow(const GridOutcome& outcome, QKeyEvent* key);

    std::vector<ChannelEditorDelegate*> m_delegates;
};
