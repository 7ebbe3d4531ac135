// The channel grid's in-place editors: the frequency box ("txtChannel") for
// "Rx Freq" and "Tx Freq", the tone list ("CboChannel0") for "Dec." and
// "Enc.", and the short list ("CboChannel1") for the other columns. Enter or
// leaving an editor commits it; Enter also asks the view to move on
// (EditNextItem). A menu or a list's own drop-down taking the focus, or
// another window becoming active, leaves the editor open.
#pragma once

#include "core/frequency.h"

#include <QPointer>
#include <QStyledItemDelegate>

#include <functional>

class ChannelEditorDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // Commits the open editor, if any, as leaving it would: a typed value is
    // never lost when a command reads or replaces the document.
    void CommitOpenEditor();

protected:
    // Each editor is named and carries the column's header as its
    // accessible name.
    void Prepare(QWidget& editor, const QString& name, const QModelIndex& index) const;
    // Hands the focus back to the view, hides the editor, commits and closes
    // it; the focus changes this makes commit nothing more.
    void Finish(QWidget* editor, EndEditHint hint);
    // Leaving the editor commits it. True when the event is used up.
    bool FinishOnFocusOut(QWidget* editor, const QEvent& event);

private:
    mutable QPointer<QWidget> m_open;
    bool m_committing = false;
};

class FrequencyDelegate : public ChannelEditorDelegate {
    Q_OBJECT

public:
    // `warnOutOfBand` runs before a typed frequency outside `band` is entered
    // at the band edge.
    FrequencyDelegate(const Band& band, std::function<void()> warnOutOfBand, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // An unchanged text enters nothing.
    void setModelData(
        QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Band m_band;
    std::function<void()> m_warnOutOfBand;
    mutable QString m_openedText;
};

class ListDelegate : public ChannelEditorDelegate {
    Q_OBJECT

public:
    ListDelegate(const QString& editorName, QObject* parent);

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    // A cell whose item the list lacks leaves the list without a selection.
    void setEditorData(QWidget* editor, const QModelIndex& index) const override;
    // A list without a selection leaves the cell as it was.
    void setModelData(
        QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override;
    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString m_editorName;
};
