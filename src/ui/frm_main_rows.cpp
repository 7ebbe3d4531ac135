// The row commands of the channel grid's context menu: clearing the selected
// channels, moving them up or down a row, and setting one column for every
// selected programmed channel. Each works on the image and is one undo step.
#include "frm_main.h"

#include "cell_editors.h"
#include "core/channel_binding.h"
#include "core/channel_entry.h"
#include "core/channel_operations.h"
#include "core/e2prom.h"
#include "core/text_ids.h"
#include "core/text_table.h"
#include "core/tone_codec.h"
#include "ui_text.h"
#include "user_prompts.h"

#include <QAction>
#include <QInputDialog>
#include <QMenu>
#include <QTableWidget>

#include <algorithm>

void frmMain::ChangeChannels(const std::function<void(E2prom&)>& change)
{
    // The open editor's text is committed first. The state before the change is recorded as its
    // own undo step, and the display is stored into the image so the change works on what is
    // shown. The result is recorded after the refresh, so one undo returns to the state before the
    // change.
    m_cellEditors->CommitOpenEditor();
    RecordEdit();
    UpdateE2prom();
    change(gbytE2prom);
    RefreshData();
    RecordEdit();
}

void frmMain::ShowChannelMenu(const QPoint& position)
{
    // front and back are read as the lowest and highest selected channel, so at least one channel
    // must be selected when the menu opens.
    const std::vector<int> channels = fraChannel->SelectedChannels();
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("mnuChannel"));
    menu.addAction(QtText(kTextClearChannels), this, &frmMain::ClearSelectedChannels);
    menu.addSeparator();
    menu.addAction(QtText(kTextMoveUp), this, [this] { MoveSelectedChannels(-1); })
        ->setEnabled(channels.front() > 1);
    menu.addAction(QtText(kTextMoveDown), this, [this] { MoveSelectedChannels(1); })
        ->setEnabled(channels.back() < kChannelCount);
    menu.addSeparator();
    for (int column : { kColTxPower, kColWideNarrow, kColScanAdd, kColBcl })
        AddColumnMenu(menu, column);
    // These open a dialog: "...", which takes the place of a header's own point.
    for (int column : { kColDecode, kColEncode }) {
        QString header = fraChannel->TextMatrix(0, column);
        // A header ending in a point loses it before "..." is added, so the item does not show
        // four points.
        if (header.endsWith(QLatin1Char('.')))
            header.chop(1);
        // The item is enabled only when some selected channel already has a value in this column.
        const bool offered
            = std::any_of(channels.begin(), channels.end(), [this, column](int channel) {
                  return !fraChannel->TextMatrix(channel, column).isEmpty();
              });
        menu.addAction(QtText(kTextSetColumn).arg(header) + QStringLiteral("..."), this,
                [this, column] { ChooseToneForSelected(column); })
            ->setEnabled(offered);
    }
    menu.addSeparator();
    // The toolbar's own Cut, Copy and Paste actions are reused, so they share its enabled state
    // and handlers. A tool that is not found is skipped.
    for (const char* tool : { "miECut", "miECopy", "miEPaste" })
        if (QAction* action = m_mainBar->Tool(QString::fromLatin1(tool)))
            menu.addAction(action);
    // position is in the grid viewport's coordinates. exec blocks until an item is chosen or the
    // menu is dismissed.
    menu.exec(fraChannel->Channelgrid->viewport()->mapToGlobal(position));
}

// A submenu with the column's list items; QT/DQT is offered when a selected
// channel has a decode tone.
void frmMain::AddColumnMenu(QMenu& menu, int column)
{
    std::vector<std::string> items;
    for (int channel : fraChannel->SelectedChannels()) {
        ChannelCells row;
        for (int col = kColRxFreq; col < kChannelColumns; ++col)
            row[static_cast<std::size_t>(col)] = fraChannel->TextMatrix(channel, col).toStdString();
        const std::vector<std::string> offered = ShortListItems(column, row);
        // The longest list offered by a programmed selected row wins. For example, if row 2 offers
        // 2 items and row 5 offers 3, row 5's 3 items are shown. Unprogrammed rows are ignored.
        if (!row[kColRxFreq].empty() && offered.size() > items.size())
            items = offered;
    }
    QMenu* submenu = menu.addMenu(QtText(kTextSetColumn).arg(fraChannel->TextMatrix(0, column)));
    submenu->setEnabled(!items.empty());
    for (const QString& item : ToQt(items))
        submenu->addAction(item, this, [this, column, item] { SetSelectedColumn(column, item); });
}

void frmMain::ChooseToneForSelected(int column)
{
    QInputDialog dialog(this);
    dialog.setObjectName(QStringLiteral("ToneChoice"));
    dialog.setWindowTitle(kAppTitle);
    dialog.setLabelText(QtText(kTextChooseForSelected).arg(fraChannel->TextMatrix(0, column)));
    dialog.setComboBoxItems(ToQt(GetToneList()));
    dialog.setComboBoxEditable(false);
    // The dialog starts on the first selected channel's value when it has one.
    const QString current = fraChannel->TextMatrix(fraChannel->SelectedChannels().front(), column);
    if (!current.isEmpty())
        dialog.setTextValue(current);
    if (m_prompts.RunDialog(dialog) == QDialog::Accepted)
        SetSelectedColumn(column, dialog.textValue());
}

void frmMain::ClearSelectedChannels()
{
    const std::vector<int> channels = fraChannel->SelectedChannels();
    ChangeChannels([&channels](E2prom& image) { ClearChannels(image, channels); });
}

// The selected rows move as a block; the rows they pass take their places.
void frmMain::MoveSelectedChannels(int step)
{
    std::vector<int> channels = fraChannel->SelectedChannels();
    // This guard repeats the menu's enabled check for callers that bypass the menu.
    if ((step < 0 && channels.front() == 1) || (step > 0 && channels.back() == kChannelCount))
        return;
    ChangeChannels([&channels, step](E2prom& image) {
        // Swaps run from the leading edge of the block so that selected rows never swap with each
        // other. Moving 3 and 4 up swaps 3 with 2, then 4 with 3; rows 3 and 4 end at 2 and 3, and
        // the old row 2 ends at 4.
        if (step < 0)
            for (auto channel = channels.begin(); channel != channels.end(); ++channel)
                SwapChannels(image, *channel, *channel - 1);
        else
            for (auto channel = channels.rbegin(); channel != channels.rend(); ++channel)
                SwapChannels(image, *channel, *channel + 1);
    });
    // The selection follows the block to its new rows.
    for (int& channel : channels)
        channel += step;
    fraChannel->SelectChannels(channels);
}

void frmMain::SetSelectedColumn(int column, const QString& text)
{
    const std::vector<int> channels = fraChannel->SelectedChannels();
    std::vector<int> unchanged;
    ChangeChannels([&](E2prom& image) {
        // SetChannelsColumn returns the channels it left unchanged. They are reported only after
        // the change is applied and recorded.
        unchanged = SetChannelsColumn(image, channels, column, text.toStdString());
    });
    if (unchanged.empty())
        return;
    QStringList numbers;
    // For example, unchanged channels 3 and 7 are listed as "3, 7".
    for (int channel : unchanged)
        numbers << QString::number(channel);
    m_prompts.Inform(this, QMessageBox::Information, kAppTitle,
        QtText(kTextNotOffered).arg(text, numbers.join(QStringLiteral(", "))));
}
