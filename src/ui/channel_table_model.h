// The channel grid's model: one row per channel, one column per field of
// ChannelField, read from the Document and shown in the window's language.
// Edits go through the Document's operations; the rows they change are
// announced with dataChanged.
//
// Edit roles: a frequency column takes the frequency in 10 Hz units (a
// qlonglong) or an invalid QVariant for the empty text; a list column takes
// the position of the chosen item among ListItemTexts.
//
// While changes are marked, a cell whose text differs from the document's
// reference image has a tinted background and says what it showed before in
// its tooltip (the session's ChangedCells). After a check against a channel
// plan, the cells its findings are about have a reddish tint and the
// findings as their tooltip, until the document changes.
#pragma once

#include "core/channel_edits.h"
#include "core/channel_plan.h"
#include "core/language.h"

#include <QAbstractTableModel>
#include <QStringList>

#include <optional>
#include <vector>

class Document;
class EditedDocument;
struct DocumentChanges;

class ChannelTableModel : public QAbstractTableModel {
    Q_OBJECT

public:
    ChannelTableModel(EditedDocument& document, QObject* parent);

    // Re-words the headers and cells; the document stays as it is.
    void SetLanguage(Language language);
    Language CurrentLanguage() const { return m_language; }

    // Marks the changed cells, or no cell.
    void SetMarkChanges(bool mark);
    // Marks the cells of the document's findings against `plan`
    // (CheckAgainstPlan) until the document changes.
    void MarkFindings(const ChannelPlan& plan);

    // The document the grid shows, for the grid's rules.
    const Document& ShownDocument() const;

    static ChannelField FieldOf(const QModelIndex& index);
    static bool IsFrequency(ChannelField field);
    static int ChannelOf(const QModelIndex& index) { return index.row() + 1; }

    // The items the cell's list offers, and the position of the one it shows
    // (-1 when the list lacks it); nothing for frequency and empty cells.
    QStringList ListItemTexts(const QModelIndex& index) const;
    int ShownPosition(const QModelIndex& index) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(
        int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    void ShowChanges(const DocumentChanges& changes);
    // Finds the changed cells again and announces the rows whose marks moved.
    void UpdateMarks();
    void UpdateFindings();
    // Announces the rows whose marks differ between `before` and `after`.
    void AnnounceMarks(const std::vector<QString>& before, const std::vector<QString>& after);
    int CellIndex(int channel, ChannelField field) const;

    EditedDocument& m_document;
    Language m_language = Language::kChinese;
    bool m_markChanges = true;
    // Per cell, row by row: the tooltip of a changed cell, empty otherwise.
    std::vector<QString> m_marks;
    // The plan of the last check while the document has not changed since.
    std::optional<ChannelPlan> m_checkedPlan;
    // Per cell: the findings about it, one a line; empty otherwise.
    std::vector<QString> m_findings;
};
