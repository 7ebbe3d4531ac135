#include "channel_delegates.h"

#include "channel_table_model.h"
#include "grid_keys.h"
#include "twips.h"

#include <QComboBox>
#include <QFocusEvent>
#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <QScopedValueRollback>

namespace {

// The frequency box lies inside the cell's lines (twips).
constexpr int kFrequencyInsetTop = 10;
constexpr int kFrequencyNarrower = 20;
constexpr int kFrequencyLower = 30;

const ChannelTableModel* ChannelModel(const QModelIndex& index)
{
    return qobject_cast<const ChannelTableModel*>(index.model());
}

} // namespace

void ChannelEditorDelegate::CommitOpenEditor() { Finish(m_open, NoHint); }

void ChannelEditorDelegate::Prepare(
    QWidget& editor, const QString& name, const QModelIndex& index) const
{
    editor.setObjectName(name);
    editor.setAccessibleName(index.model()->headerData(index.column(), Qt::Horizontal).toString());
    m_open = &editor;
}

void ChannelEditorDelegate::Finish(QWidget* editor, EndEditHint hint)
{
    if (!editor || editor->isHidden() || m_committing)
        return;
    const QScopedValueRollback<bool> committing(m_committing, true);
    auto* view = qobject_cast<QWidget*>(parent());
    if (view && editor->hasFocus())
        view->setFocus(Qt::OtherFocusReason);
    editor->hide();
    emit commitData(editor);
    emit closeEditor(editor, hint);
}

bool ChannelEditorDelegate::FinishOnFocusOut(QWidget* editor, const QEvent& event)
{
    if (event.type() != QEvent::FocusOut)
        return false;
    const Qt::FocusReason reason = static_cast<const QFocusEvent&>(event).reason();
    if (reason != Qt::PopupFocusReason && reason != Qt::ActiveWindowFocusReason)
        Finish(editor, NoHint);
    return false;
}

FrequencyDelegate::FrequencyDelegate(
    const Band& band, std::function<void()> warnOutOfBand, QObject* parent)
    : ChannelEditorDelegate(parent)
    , m_band(band)
    , m_warnOutOfBand(std::move(warnOutOfBand))
{
}

QWidget* FrequencyDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* editor = new QLineEdit(parent);
    Prepare(*editor, QStringLiteral("txtChannel"), index);
    editor->setFrame(false);
    editor->setFont(UiFont(kLargePoints));
    editor->setMaxLength(kMaxFrequencyLength);
    // Pasted or composed text obeys the key filter too.
    editor->setValidator(
        new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9.]*")), editor));
    return editor;
}

void FrequencyDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto& box = static_cast<QLineEdit&>(*editor);
    m_openedText = index.data(Qt::EditRole).toString();
    box.setText(m_openedText);
    box.selectAll();
}

void FrequencyDelegate::setModelData(
    QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const QString text = static_cast<QLineEdit&>(*editor).text();
    if (text == m_openedText)
        return;
    const TypedFrequency typed = ReadTypedFrequency(text.toStdString(), m_band);
    // The entry is not refused: it is fitted into the band.
    if (typed.outOfBand && m_warnOutOfBand)
        m_warnOutOfBand();
    model->setData(index,
        typed.frequency ? QVariant(static_cast<qlonglong>(typed.frequency->tenHertz)) : QVariant());
}

void FrequencyDelegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    const QRect& cell = option.rect;
    editor->setGeometry(cell.left(), cell.top() + Twips(kFrequencyInsetTop),
        cell.width() - Twips(kFrequencyNarrower), cell.height() - Twips(kFrequencyLower));
}

// The session's rules for the frequency editor's keys: Enter commits and
// moves on, Escape puts back the text the box opened with; only digits and
// the decimal point are typed, at most kMaxFrequencyLength. Tab is the focus
// chain's: leaving the box commits it.
bool FrequencyDelegate::eventFilter(QObject* watched, QEvent* event)
{
    auto* box = qobject_cast<QLineEdit*>(watched);
    if (!box)
        return false;
    if (event->type() != QEvent::KeyPress)
        return FinishOnFocusOut(box, *event);
    const auto& key = static_cast<const QKeyEvent&>(*event);
    switch (FrequencyEditorKey(GridKeyPressOf(key), box->text().toStdString(),
        static_cast<int>(box->selectedText().size()))) {
    case EditorAction::kCommitAndMoveOn:
        Finish(box, EditNextItem);
        return true;
    case EditorAction::kRevert:
        box->setText(m_openedText);
        return true;
    case EditorAction::kRefuse:
        return true;
    case EditorAction::kCommitAndLeave:
    case EditorAction::kPassOn:
        break;
    }
    return false;
}

ListDelegate::ListDelegate(const QString& editorName, QObject* parent)
    : ChannelEditorDelegate(parent)
    , m_editorName(editorName)
{
}

QWidget* ListDelegate::createEditor(
    QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const
{
    auto* list = new QComboBox(parent);
    Prepare(*list, m_editorName, index);
    list->setFont(UiFont(kControlPoints));
    return list;
}

void ListDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const
{
    auto& list = static_cast<QComboBox&>(*editor);
    const ChannelTableModel* model = ChannelModel(index);
    if (!model)
        return;
    list.clear();
    list.addItems(model->ListItemTexts(index));
    list.setCurrentIndex(model->ShownPosition(index));
}

void ListDelegate::setModelData(
    QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const
{
    const int position = static_cast<QComboBox&>(*editor).currentIndex();
    if (position >= 0)
        model->setData(index, position);
}

void ListDelegate::updateEditorGeometry(
    QWidget* editor, const QStyleOptionViewItem& option, const QModelIndex&) const
{
    const QRect& cell = option.rect;
    editor->setGeometry(cell.left(), cell.top(), cell.width(), editor->sizeHint().height());
}

// The session's rules for a list's keys: Enter commits and moves on; Escape
// does nothing (the list stays open); Tab is the focus chain's; other keys
// keep the list's own behaviour.
bool ListDelegate::eventFilter(QObject* watched, QEvent* event)
{
    auto* list = qobject_cast<QComboBox*>(watched);
    if (!list)
        return false;
    if (event->type() != QEvent::KeyPress)
        return FinishOnFocusOut(list, *event);
    switch (ListEditorKey(GridKeyPressOf(static_cast<const QKeyEvent&>(*event)))) {
    case EditorAction::kCommitAndMoveOn:
        Finish(list, EditNextItem);
        return true;
    case EditorAction::kRefuse:
        return true;
    case EditorAction::kRevert:
    case EditorAction::kCommitAndLeave:
    case EditorAction::kPassOn:
        break;
    }
    return false;
}
