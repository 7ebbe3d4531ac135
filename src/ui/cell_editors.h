// In-place editing of the channel grid. A click or a key on a cell opens the
// editor its column needs, laid over the cell: the frequency box txtChannel
// for "Rx Freq" and "Tx Freq", the tone list CboChannel 0 for "Dec." and
// "Enc.", the short list CboChannel 1 for the other columns. Enter or leaving
// the editor commits it into the row, whose dependent cells follow (the
// core's entry rules); the Priority CH. list follows the programmed channels.
//
// At most one editor is open. While it has the focus the grid's current cell
// stays where the editor was opened, so a commit writes into the cell that
// was edited.
#pragma once

#include "core/channel_binding.h"

#include <QObject>

class ChannelTable;
class QComboBox;
class QKeyEvent;
class QMouseEvent;
class QWidget;
class SettingPanel;
class UserPrompts;

class CellEditors : public QObject {
    Q_OBJECT

public:
    // Watches the grid and its editors; the band warning is shown through
    // `prompts`.
    CellEditors(ChannelTable& table, SettingPanel& settings, UserPrompts& prompts, QObject* parent);

    // Opens the editor for the grid's current cell.
    void ShowCellEditor();
    // Commits the open editor, if any, as leaving it would: a typed value is
    // never lost when the grid is stored or replaced.
    void CommitOpenEditor();

    // A receive or transmit frequency typed for channel mbytRow; the empty
    // text empties the channel or its transmit side.
    void ApplyRxFreq(const QString& text);
    void ApplyTxFreq(const QString& text);

signals:
    // A commit changed the cells of a row.
    void CellsEdited();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Channelgrid_MouseUp(const QMouseEvent& event);
    // Each returns true when the key is used up.
    bool Channelgrid_KeyPress(const QKeyEvent& event);
    bool txtChannel_KeyPress(const QKeyEvent& event);
    bool CboChannel_KeyPress(QComboBox& list, const QKeyEvent& event);

    void ShowFrequencyEditor(const QRect& cell, const QString& text);
    void ShowListEditor(QComboBox& list, const QRect& cell, const QString& text);
    void CommitFrequency();
    void CommitList(QComboBox& list);
    // Gives the grid the focus when `editor` still has it, so that hiding the
    // editor does not pass the focus on to another control.
    void HandFocusToGrid(QWidget& editor);
    void BackToGrid();
    // Makes the cell to the right current; after the last column comes the
    // first of the next row, after the last row the first.
    void MoveRight();
    void WarnOutOfBand();

    // The cell texts of a channel row, and writing them back.
    ChannelCells RowCells(int row) const;
    void SetRowCells(int row, const ChannelCells& cells);
    // Where cell (row, col) lies in the frame that holds the grid, scrolled
    // into view.
    QRect CellRect(int row, int col);

    ChannelTable& m_table;
    SettingPanel& m_settings;
    UserPrompts& m_prompts;
    // A commit is running: the focus changes it makes commit nothing more.
    bool m_committing = false;
};
