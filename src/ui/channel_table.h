// The channel table: the frame fraChannel with the 17 x 9 grid of the 16
// channels and the grid's hidden in-place editors.
//
// Cells are addressed as the grid numbers them: row 0 is the header row,
// rows 1-16 are channels 1-16, column 0 holds the channel numbers and columns
// 1-8 the channel's fields. The header row and the number column are the
// table's fixed headers, so column 0 can never become the current cell.
// Cells are selected as in a spreadsheet (Shift and Ctrl extend, a click on a
// channel number selects its row); row commands act on the selected rows.
#pragma once

#include <QGroupBox>
#include <QString>

#include <array>
#include <cstdint>
#include <vector>

class QAbstractButton;
class QComboBox;
class QLineEdit;
class QTableWidget;

class ChannelTable : public QGroupBox {
    Q_OBJECT

public:
    static constexpr int kRows = 17;
    static constexpr int kColumns = 9;

    explicit ChannelTable(QWidget* parent);

    // Caption, headers, channel numbers, widths, current cell and the tone
    // list of the tone editor, in the current language.
    void SetupChannelGrid();

    QString TextMatrix(int row, int col) const;
    void SetTextMatrix(int row, int col, const QString& text);

    // The current cell (1-16, 1-8).
    int Row() const;
    int Col() const;
    void SetCurrentCell(int row, int col);

    // The channels whose rows hold a selected cell, ascending; the current
    // cell's channel when nothing is selected. Never empty.
    std::vector<int> SelectedChannels() const;
    // Selects the whole rows of `channels`; the first becomes current.
    void SelectChannels(const std::vector<int>& channels);

    // Switches repainting off and on around a refresh of every cell.
    void SetRedraw(bool redraw);

    QTableWidget* Channelgrid;
    // In-place editors, hidden until a cell is edited: the frequency box, the
    // tone list (index 0) and the short word list (index 1).
    QLineEdit* txtChannel;
    std::array<QComboBox*, 2> CboChannel;

    // Form-level state of the cell editing and the binding: the row (channel)
    // and column worked on, and a cell's text when its editing began.
    std::uint8_t mbytRow = 1;
    std::uint8_t mbytCol = 1;
    QString mstrOldText;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QAbstractButton* m_cornerButton = nullptr;
    QString m_cornerText;
};
