#include "channel_view.h"

#include "channel_delegates.h"
#include "channel_table_model.h"
#include "grid_keys.h"

#include <QLineEdit>
#include <QMouseEvent>

#include <algorithm>

namespace {

constexpr int kRxColumn = 1;
constexpr int kTxColumn = 2;
constexpr int kEncodeColumn = 4;

} // namespace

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
    if (!index.isValid())
        return;
    if (!ChannelTableModel::IsFrequency(ChannelTableModel::FieldOf(index))
        && index.data().toString().isEmpty())
        return;
    scrollTo(index);
    edit(index);
}

void ChannelView::CommitOpenEditor()
{
    for (ChannelEditorDelegate* delegate : m_delegates)
        delegate->CommitOpenEditor();
}

QString ChannelView::CellText(int row, int col) const
{
    return model()->index(row - 1, col - 1).data().toString();
}

// Arrow and paging keys are the view's own; Tab and shortcuts pass too.
void ChannelView::keyPressEvent(QKeyEvent* event)
{
    const int row = Row();
    const bool programmed = !CellText(row, kRxColumn).isEmpty();
    if (IsEnter(*event)) {
        if (Col() <= kTxColumn)
            MoveRight();
        else if (programmed)
            OpenEditor();
        else
            SetCurrentCell(row, kRxColumn);
        return;
    }
    if (IsFrequencyCharacter(event->text())) {
        // Typing on an empty channel's transmit frequency goes to its receive
        // frequency, as a click would.
        if (Col() == kTxColumn && !programmed)
            SetCurrentCell(row, kRxColumn);
        if (Col() <= kTxColumn) {
            OpenEditor();
            if (auto* box = qobject_cast<QLineEdit*>(indexWidget(currentIndex())))
                box->setText(event->text());
        }
        return;
    }
    if (TypesCharacter(*event))
        return;
    QTableView::keyPressEvent(event);
}

// A click with Shift or Ctrl only extends the selection of rows.
void ChannelView::mouseReleaseEvent(QMouseEvent* event)
{
    QTableView::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton
        || (event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        return;
    const int row = Row();
    if (CellText(row, kRxColumn).isEmpty())
        SetCurrentCell(row, kRxColumn);
    else if (CellText(row, kTxColumn).isEmpty() && Col() == kEncodeColumn)
        SetCurrentCell(row, kTxColumn);
    OpenEditor();
}

void ChannelView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint)
{
    QTableView::closeEditor(editor, QAbstractItemDelegate::NoHint);
    if (hint == QAbstractItemDelegate::EditNextItem)
        MoveRight();
}

void ChannelView::MoveRight()
{
    int row = Row();
    int col = Col() + 1;
    if (col > model()->columnCount()) {
        col = kRxColumn;
        row = row % model()->rowCount() + 1;
    }
    SetCurrentCell(row, col);
}
