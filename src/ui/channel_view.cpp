#include "channel_view.h"

#include "channel_delegates.h"
#include "channel_table_model.h"
#include "grid_keys.h"

#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

ChannelView::ChannelView(const Band& band, std::function<void()> warnOutOfBand, QWidget* parent)
    : QTableView(parent)
{
    setObjectName(QStringLiteral("Channelgrid"));
    // Editors open only by the grid's own rules.
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::ExtendedSelection);
    setContextMenuPolicy(Qt::CustomContextMenu);
    setTabKeyNavigation(false);
    setWordWrap(false);

    ChannelEditorDelegate* frequencies
        = new FrequencyDelegate(band, std::move(warnOutOfBand), this);
    ChannelEditorDelegate* tones = new ListDelegate(QStringLiteral("CboChannel0"), this);
    ChannelEditorDelegate* words = new ListDelegate(QStringLiteral("CboChannel1"), this);
    m_delegates = { frequencies, tones, words };
    for (int field = 0; field < kChannelFieldCount; ++field) {
        const auto column = static_cast<ChannelField>(field);
        ChannelEditorDelegate* delegate = ChannelTableModel::IsFrequency(column) ? frequencies
            : column == ChannelField::kDecode || column == ChannelField::kEncode ? tones
                                                                                 : words;
        setItemDelegateForColumn(field, delegate);
    }
}

ChannelTableModel* ChannelView::ChannelModel() const
{
    return qobject_cast<ChannelTableModel*>(model());
}

int ChannelView::Row() const { return currentIndex().row() + 1; }
int ChannelView::Col() const { return currentIndex().column() + 1; }

void ChannelView::SetCurrentCell(int row, int col)
{
    setCurrentIndex(model()->index(row - 1, col - 1));
}

std::vector<int> ChannelView::SelectedChannels() const
{
    std::vector<int> channels;
    for (const QModelIndex& index : selectionModel()->selectedIndexes())
        channels.push_back(index.row() + 1);
    std::sort(channels.begin(), channels.end());
    channels.erase(std::unique(channels.begin(), channels.end()), channels.end());
    if (channels.empty())
        channels.push_back(std::max(Row(), 1));
    return channels;
}

void ChannelView::SelectChannels(const std::vector<int>& channels)
{
    if (channels.empty())
        return;
    QItemSelection selection;
    for (int channel : channels)
        selection.select(model()->index(channel - 1, 0),
            model()->index(channel - 1, model()->columnCount() - 1));
    selectionModel()->setCurrentIndex(model()->index(channels.front() - 1, std::max(Col(), 1) - 1),
        QItemSelectionModel::NoUpdate);
    selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void ChannelView::OpenEditor()
{
    CommitOpenEditor();
    const QModelIndex index = currentIndex();
    if (!index.isValid() || EditorOf(ShownDocument(), Current()) == CellEditor::kNone)
        return;
    scrollTo(index);
    edit(index);
}

void ChannelView::CommitOpenEditor()
{
    for (ChannelEditorDelegate* delegate : m_delegates)
        delegate->CommitOpenEditor();
}

// The grid rules' key for a cursor move of the view; kOther for the moves
// that are not the grid's (Tab's, which the grid does not take).
GridKey ChannelView::CursorKey(CursorAction action)
{
    switch (action) {
    case MoveUp:
        return GridKey::kUp;
    case MoveDown:
        return GridKey::kDown;
    case MoveLeft:
        return GridKey::kLeft;
    case MoveRight:
        return GridKey::kRight;
    case MoveHome:
        return GridKey::kHome;
    case MoveEnd:
        return GridKey::kEnd;
    case MovePageUp:
        return GridKey::kPageUp;
    case MovePageDown:
        return GridKey::kPageDown;
    default:
        return GridKey::kOther;
    }
}

const Document& ChannelView::ShownDocument() const { return ChannelModel()->ShownDocument(); }

// The arrow and paging keys go where the grid rules say; the view selects
// as it moves (Shift extends).
QModelIndex ChannelView::moveCursor(CursorAction action, Qt::KeyboardModifiers modifiers)
{
    GridKeyPress press;
    press.key = CursorKey(action);
    press.shift = modifiers & Qt::ShiftModifier;
    press.control = modifiers & Qt::ControlModifier;
    if (press.key == GridKey::kOther || !currentIndex().isValid())
        return QTableView::moveCursor(action, modifiers);
    const GridOutcome outcome = GridKeyOutcome(ShownDocument(), Current(), press);
    if (outcome.action != GridAction::kMove)
        return QTableView::moveCursor(action, modifiers);
    return model()->index(outcome.cell.row - 1, outcome.cell.col - 1);
}

// What the grid rules leave to the view passes on: the cursor keys (see
// moveCursor), Tab and the shortcuts.
void ChannelView::keyPressEvent(QKeyEvent* event)
{
    const GridKeyPress press = GridKeyPressOf(*event);
    const GridOutcome outcome = GridKeyOutcome(ShownDocument(), Current(), press);
    if (outcome.action == GridAction::kMove && press.key != GridKey::kEnter)
        QTableView::keyPressEvent(event);
    else if (outcome.action == GridAction::kContextMenu && press.key == GridKey::kContextMenu)
        QTableView::keyPressEvent(event); // the menu key gives the view a context menu event
    else
        Follow(outcome, event);
}

// A click with Shift or Ctrl only extends the selection of rows.
void ChannelView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton
        || (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        return;
    const GridOutcome outcome = GridClickOutcome(ShownDocument(), Current());
    if (outcome.action == GridAction::kMove) {
        SetCurrentCell(outcome.cell);
        OpenEditor(); // commits an open editor; the cell has none
        return;
    }
    Follow(outcome, nullptr);
}

void ChannelView::Follow(const GridOutcome& outcome, QKeyEvent* key)
{
    switch (outcome.action) {
    case GridAction::kPassOn:
        if (key)
            QTableView::keyPressEvent(key);
        return;
    case GridAction::kIgnore:
        return;
    case GridAction::kMove:
        SetCurrentCell(outcome.cell);
        return;
    case GridAction::kOpenEditor:
        SetCurrentCell(outcome.cell);
        OpenEditor();
        if (outcome.typed)
            if (auto* box = qobject_cast<QLineEdit*>(indexWidget(currentIndex())))
                box->setText(QString::fromStdString(*outcome.typed));
        return;
    case GridAction::kMoveChannels:
        emit MoveChannelsRequested(outcome.step);
        return;
    case GridAction::kContextMenu: {
        const QRect cell = visualRect(currentIndex());
        emit customContextMenuRequested(QPoint(cell.center().x(), cell.bottom()));
        return;
    }
    }
}

void ChannelView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (hint == QAbstractItemDelegate::EditNextItem)
        SetCurrentCell(NextCell(ShownDocument(), Current()));
}
