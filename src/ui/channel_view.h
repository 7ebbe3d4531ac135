// The channel grid ("Channelgrid"): a view of the ChannelTableModel with the
// grid's key and mouse rules. A click opens the editor of its cell (an empty
// channel's goes to its Rx Freq, Enc. without a transmit frequency to Tx
// Freq); Enter moves right on the frequency columns and opens a programmed
// channel's list elsewhere; a digit or "." opens the frequency box with that
// character; after an editor's Enter the cell to the right becomes current,
// after the last column the next row's Rx Freq, after the last row the first.
// Cells are selected as in a spreadsheet (Shift and Ctrl extend, a click on a
// channel number selects its row); row commands act on the selected rows.
//
// Rows and columns are counted as the window counts them: channels 1-16 and
// fields 1-8 (Rx Freq to BCL).
#pragma once

#include "core/frequency.h"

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

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;

private:
    QString CellText(int row, int col) const;
    void MoveRight();

    std::vector<ChannelEditorDelegate*> m_delegates;
};
