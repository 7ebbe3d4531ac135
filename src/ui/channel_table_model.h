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
// its tooltip (the session's ChangedCells).
#pragma once

#include "core/channel_edits.h"
#include "core/language.h"

#include <QAbstractTableModel>
#include <QStringList>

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
    int CellIndex(int channel, ChannelField field) const;

    EditedDocument& m_document;
    Language m_language = Language::kChinese;
    bool m_markChanges = true;
    // Per cell, row by row: the tooltip of a changed cell, empty otherwise.
    std::vector<QString> m_marks;
};
