#include "cell_editors.h"

#include "channel_table.h"
#include "core/channel_entry.h"
#include "core/text_ids.h"
#include "core/text_table.h"
#include "setting_panel.h"
#include "twips.h"
#include "ui_text.h"
#include "user_prompts.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>
#include <QTableWidget>

namespace {

constexpr int kMaxFrequencyLength = 9; // "439.12500"

// The frequency box lies inside the cell's lines (twips).
constexpr int kFrequencyInsetTop = 10;
constexpr int kFrequencyNarrower = 20;
constexpr int kFrequencyLower = 30;

bool IsEnter(const QKeyEvent& event)
{
    return event.key() == Qt::Key_Return || event.key() == Qt::Key_Enter;
}

// A digit or the decimal point: what a frequency is typed with.
bool IsFrequencyCharacter(const QString& text)
{
    return text.size() == 1 && ((text[0] >= u'0' && text[0] <= u'9') || text[0] == u'.');
}

// A key that types a visible character, not a shortcut.
bool TypesCharacter(const QKeyEvent& event)
{
    return !event.text().isEmpty() && event.text()[0].isPrint()
        && !(event.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
}

} // namespace

CellEditors::CellEditors(
    ChannelTable& table, SettingPanel& settings, UserPrompts& prompts, QObject* parent)
    : QObject(parent)
    , m_table(table)
    , m_settings(settings)
    , m_prompts(prompts)
{
    m_table.Channelgrid->installEventFilter(this);
    m_table.Channelgrid->viewport()->installEventFilter(this);
    m_table.txtChannel->installEventFilter(this);
    // Pasted or composed text obeys the key filter too.
    m_table.txtChannel->setValidator(new QRegularExpressionValidator(
        QRegularExpression(QStringLiteral("[0-9.]*")), m_table.txtChannel));
    for (QComboBox* list : m_table.CboChannel)
        list->installEventFilter(this);
}

bool CellEditors::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: {
        const auto& key = static_cast<const QKeyEvent&>(*event);
        if (watched == m_table.Channelgrid)
            return Channelgrid_KeyPress(key);
        if (watched == m_table.txtChannel)
            return txtChannel_KeyPress(key);
        for (QComboBox* list : m_table.CboChannel)
            if (watched == list)
                return CboChannel_KeyPress(*list, key);
        break;
    }
    case QEvent::MouseButtonRelease:
        if (watched == m_table.Channelgrid->viewport())
            Channelgrid_MouseUp(static_cast<const QMouseEvent&>(*event));
        break;
    case QEvent::FocusOut: {
        // A menu or a list's own drop-down opening, or another window
        // becoming active, leaves the editor open: the focus comes back to it.
        const Qt::FocusReason reason = static_cast<const QFocusEvent&>(*event).reason();
        if (reason == Qt::PopupFocusReason || reason == Qt::ActiveWindowFocusReason)
            break;
        if (watched == m_table.txtChannel)
            CommitFrequency();
        for (QComboBox* list : m_table.CboChannel)
            if (watched == list)
                CommitList(*list);
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}

// An empty channel is edited from its receive frequency; the encode tone of a
// channel without transmit frequency from the transmit frequency. A click
// with Shift or Ctrl only extends the selection of rows.
void CellEditors::Channelgrid_MouseUp(const QMouseEvent& event)
{
    if (event.button() != Qt::LeftButton
        || (event.modifiers() & (Qt::ShiftModifier | Qt::ControlModifier)))
        return;
    const int row = m_table.Row();
    if (m_table.TextMatrix(row, kColRxFreq).isEmpty())
        m_table.SetCurrentCell(row, kColRxFreq);
    else if (m_table.TextMatrix(row, kColTxFreq).isEmpty() && m_table.Col() == kColEncode)
        m_table.SetCurrentCell(row, kColTxFreq);
    ShowCellEditor();
}

// Arrow and paging keys are the grid's own; Tab and shortcuts pass too.
bool CellEditors::Channelgrid_KeyPress(const QKeyEvent& event)
{
    const int row = m_table.Row();
    const bool programmed = !m_table.TextMatrix(row, kColRxFreq).isEmpty();
    if (IsEnter(event)) {
        if (m_table.Col() <= kColTxFreq)
            MoveRight();
        else if (programmed)
            ShowCellEditor();
        else
            m_table.SetCurrentCell(row, kColRxFreq);
        return true;
    }
    if (IsFrequencyCharacter(event.text())) {
        // Typing on an empty channel's transmit frequency goes to its receive
        // frequency, as a click would.
        if (m_table.Col() == kColTxFreq && !programmed)
            m_table.SetCurrentCell(row, kColRxFreq);
        if (m_table.Col() <= kColTxFreq) {
            ShowCellEditor();
            m_table.txtChannel->setText(event.text());
        }
        return true;
    }
    return TypesCharacter(event);
}

bool CellEditors::txtChannel_KeyPress(const QKeyEvent& event)
{
    if (IsEnter(event)) {
        CommitFrequency();
        BackToGrid();
        MoveRight();
        return true;
    }
    if (event.key() == Qt::Key_Escape) {
        m_table.txtChannel->setText(m_table.mstrOldText);
        return true;
    }
    return TypesCharacter(event) && !IsFrequencyCharacter(event.text());
}

// Other keys keep the list's own behaviour: they choose, Enter commits.
bool CellEditors::CboChannel_KeyPress(QComboBox& list, const QKeyEvent& event)
{
    if (!IsEnter(event))
        return false;
    CommitList(list);
    BackToGrid();
    MoveRight();
    return true;
}

void CellEditors::ShowCellEditor()
{
    CommitOpenEditor();
    const int row = m_table.Row();
    const int col = m_table.Col();
    if (row < 1 || col < kColRxFreq)
        return;
    const QString text = m_table.TextMatrix(row, col);
    m_table.mbytCol = static_cast<std::uint8_t>(col);
    m_table.mbytRow = static_cast<std::uint8_t>(row);
    if (col <= kColTxFreq) {
        ShowFrequencyEditor(CellRect(row, col), text);
        return;
    }
    if (text.isEmpty())
        return;
    if (col <= kColEncode) {
        ShowListEditor(*m_table.CboChannel[0], CellRect(row, col), text);
        return;
    }
    QComboBox& list = *m_table.CboChannel[1];
    list.clear();
    for (const std::string& item : ShortListItems(col, RowCells(row)))
        list.addItem(QString::fromStdString(item));
    ShowListEditor(list, CellRect(row, col), text);
}

void CellEditors::ShowFrequencyEditor(const QRect& cell, const QString& text)
{
    QLineEdit& editor = *m_table.txtChannel;
    editor.setGeometry(cell.left(), cell.top() + Twips(kFrequencyInsetTop),
        cell.width() - Twips(kFrequencyNarrower), cell.height() - Twips(kFrequencyLower));
    editor.setMaxLength(kMaxFrequencyLength);
    editor.setText(text);
    editor.setAccessibleName(m_table.TextMatrix(0, m_table.mbytCol));
    editor.raise();
    editor.show();
    editor.selectAll();
    editor.setFocus(Qt::OtherFocusReason);
    m_table.mstrOldText = text;
}

// A cell text that the list does not hold leaves it without a selection.
void CellEditors::ShowListEditor(QComboBox& list, const QRect& cell, const QString& text)
{
    list.setGeometry(cell.left(), cell.top(), cell.width(), list.sizeHint().height());
    list.setCurrentIndex(list.findText(text, Qt::MatchExactly | Qt::MatchCaseSensitive));
    list.setAccessibleName(m_table.TextMatrix(0, m_table.mbytCol));
    list.raise();
    list.show();
    list.setFocus(Qt::OtherFocusReason);
}

void CellEditors::CommitOpenEditor()
{
    CommitFrequency();
    for (QComboBox* list : m_table.CboChannel)
        CommitList(*list);
}

// Runs on Enter and when the editor loses the focus; the second of the two
// finds the editor hidden and does nothing.
void CellEditors::CommitFrequency()
{
    QLineEdit& editor = *m_table.txtChannel;
    if (editor.isHidden() || m_committing)
        return;
    const QScopedValueRollback<bool> committing(m_committing, true);
    const QString text = editor.text();
    HandFocusToGrid(editor);
    editor.hide();
    if (text == m_table.mstrOldText)
        return;
    if (m_table.mbytCol == kColRxFreq)
        ApplyRxFreq(text);
    else
        ApplyTxFreq(text);
    emit CellsEdited();
}

// A list without a selection (its cell held a text the list does not offer)
// leaves the cell as it was rather than emptying it.
void CellEditors::CommitList(QComboBox& list)
{
    if (list.isHidden() || m_committing)
        return;
    const QScopedValueRollback<bool> committing(m_committing, true);
    const QString text = list.currentText();
    const bool chosen = list.currentIndex() >= 0;
    HandFocusToGrid(list);
    list.hide();
    if (!chosen)
        return;
    ChannelCells cells = RowCells(m_table.mbytRow);
    ChooseListItem(cells, m_table.mbytCol, text.toStdString());
    SetRowCells(m_table.mbytRow, cells);
    emit CellsEdited();
}

void CellEditors::ApplyRxFreq(const QString& text)
{
    const int row = m_table.mbytRow;
    if (text.isEmpty()) {
        ChannelCells cells = RowCells(row);
        ClearRxFreq(cells);
        SetRowCells(row, cells);
        m_settings.RemovePriorityChannel(row);
        return;
    }
    const FrequencyEntry entry = ReadFrequencyEntry(text.toStdString());
    if (entry.outOfBand)
        WarnOutOfBand();
    ChannelCells cells = RowCells(row);
    EnterRxFreq(cells, entry.display);
    SetRowCells(row, cells);
    m_settings.AddPriorityChannel(row);
}

void CellEditors::ApplyTxFreq(const QString& text)
{
    const int row = m_table.mbytRow;
    if (text.isEmpty()) {
        ChannelCells cells = RowCells(row);
        ClearTxFreq(cells);
        SetRowCells(row, cells);
        return;
    }
    const FrequencyEntry entry = ReadFrequencyEntry(text.toStdString());
    if (entry.outOfBand)
        WarnOutOfBand();
    ChannelCells cells = RowCells(row);
    EnterTxFreq(cells, entry.display);
    SetRowCells(row, cells);
}

// The entry is not refused: the normalisation brings it into the band.
void CellEditors::WarnOutOfBand()
{
    m_prompts.Inform(m_table.window(), QMessageBox::Warning, kAppTitle, QtText(kTextOutOfRange));
}

void CellEditors::HandFocusToGrid(QWidget& editor)
{
    if (editor.hasFocus())
        BackToGrid();
}

void CellEditors::BackToGrid() { m_table.Channelgrid->setFocus(Qt::OtherFocusReason); }

void CellEditors::MoveRight()
{
    int row = m_table.Row();
    int col = m_table.Col() + 1;
    if (col == kChannelColumns) {
        col = kColRxFreq;
        row = row % kChannelCount + 1;
    }
    m_table.SetCurrentCell(row, col);
}

ChannelCells CellEditors::RowCells(int row) const
{
    ChannelCells cells;
    cells[kColChannel] = std::to_string(row);
    for (int col = kColRxFreq; col < kChannelColumns; ++col)
        cells[static_cast<std::size_t>(col)] = m_table.TextMatrix(row, col).toStdString();
    return cells;
}

void CellEditors::SetRowCells(int row, const ChannelCells& cells)
{
    for (int col = kColRxFreq; col < kChannelColumns; ++col)
        m_table.SetTextMatrix(
            row, col, QString::fromStdString(cells[static_cast<std::size_t>(col)]));
}

QRect CellEditors::CellRect(int row, int col)
{
    QTableWidget& grid = *m_table.Channelgrid;
    const QModelIndex index = grid.model()->index(row - 1, col - 1);
    grid.scrollTo(index);
    const QRect cell = grid.visualRect(index);
    return QRect(grid.viewport()->mapTo(&m_table, cell.topLeft()), cell.size());
}
