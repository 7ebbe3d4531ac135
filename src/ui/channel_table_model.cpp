#include "channel_table_model.h"

#include "core/channel_texts.h"
#include "edited_document.h"
#include "session/changed_cells.h"
#include "session/channel_menu.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace {

// A light amber laid over the palette's base: a tint that leaves the text
// readable in light and dark palettes.
QColor ChangedCellColor()
{
    const QColor base = QGuiApplication::palette().color(QPalette::Base);
    const QColor amber(255, 200, 0);
    constexpr double kAmberShare = 0.22;
    const auto mix = [&](int from, int to) {
        return static_cast<int>(from + (to - from) * kAmberShare + 0.5);
    };
    return QColor(mix(base.red(), amber.red()), mix(base.green(), amber.green()),
        mix(base.blue(), amber.blue()));
}

} // namespace

ChannelTableModel::ChannelTableModel(EditedDocument& document, QObject* parent)
    : QAbstractTableModel(parent)
    , m_document(document)
{
    connect(&m_document, &EditedDocument::Changed, this, &ChannelTableModel::ShowChanges);
    connect(&m_document, &EditedDocument::ReferenceMoved, this, &ChannelTableModel::UpdateMarks);
    UpdateMarks();
}

void ChannelTableModel::SetLanguage(Language language)
{
    m_language = language;
    UpdateMarks();
    emit headerDataChanged(Qt::Horizontal, 0, kChannelFieldCount - 1);
    emit dataChanged(index(0, 0), index(rowCount() - 1, kChannelFieldCount - 1));
}

void ChannelTableModel::SetMarkChanges(bool mark)
{
    m_markChanges = mark;
    UpdateMarks();
}

const Document& ChannelTableModel::ShownDocument() const { return m_document.Get(); }

ChannelField ChannelTableModel::FieldOf(const QModelIndex& index)
{
    return static_cast<ChannelField>(index.column());
}

bool ChannelTableModel::IsFrequency(ChannelField field)
{
    return field == ChannelField::kRxFrequency || field == ChannelField::kTxFrequency;
}

QStringList ChannelTableModel::ListItemTexts(const QModelIndex& index) const
{
    QStringList texts;
    for (const ChannelItem& item :
        ChannelsListChoice(m_document.Get(), { ChannelOf(index) }, FieldOf(index)).items)
        texts << QString::fromStdString(ChannelItemText(item, m_language));
    return texts;
}

int ChannelTableModel::ShownPosition(const QModelIndex& index) const
{
    return ChannelsListChoice(m_document.Get(), { ChannelOf(index) }, FieldOf(index)).shown;
}

int ChannelTableModel::rowCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : m_document.Get().Profile().channelCount;
}

int ChannelTableModel::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : kChannelFieldCount;
}

QVariant ChannelTableModel::data(const QModelIndex& index, int role) const
{
    if (!index.isValid())
        return {};
    switch (role) {
    case Qt::DisplayRole:
    case Qt::EditRole: {
        const ChannelRowTexts texts
            = ChannelTexts(m_document.Get().ChannelAt(ChannelOf(index)), m_language);
        return QString::fromStdString(texts[static_cast<std::size_t>(index.column())]);
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(Qt::Alignment(Qt::AlignCenter));
    case Qt::BackgroundRole:
    case Qt::ToolTipRole: {
        const QString& tip
            = m_marks[static_cast<std::size_t>(CellIndex(ChannelOf(index), FieldOf(index)))];
        if (tip.isEmpty())
            return {};
        return role == Qt::ToolTipRole ? QVariant(tip) : QVariant(ChangedCellColor());
    }
    default:
        return {};
    }
}

QVariant ChannelTableModel::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (role != Qt::DisplayRole)
        return {};
    if (orientation == Qt::Vertical)
        return QString::number(section + 1);
    if (section < 0 || section >= kChannelFieldCount)
        return {};
    return QString::fromStdString(
        ChannelFieldLabel(static_cast<ChannelField>(section), m_language));
}

// Editable so that the view may open its editors; it opens them only by the
// grid's own key and mouse rules.
Qt::ItemFlags ChannelTableModel::flags(const QModelIndex& index) const
{
    if (!index.isValid())
        return Qt::NoItemFlags;
    return Qt::ItemIsEnabled | Qt::ItemIsSelectable | Qt::ItemIsEditable;
}

bool ChannelTableModel::setData(const QModelIndex& index, const QVariant& value, int role)
{
    if (!index.isValid() || role != Qt::EditRole)
        return false;
    const int channel = ChannelOf(index);
    const ChannelField field = FieldOf(index);
    if (IsFrequency(field)) {
        std::optional<Frequency> frequency;
        if (value.isValid())
            frequency = Frequency { value.toLongLong() };
        return m_document
            .Edit([&](Document& document) {
                return field == ChannelField::kRxFrequency
                    ? document.SetRxFrequency(channel, frequency)
                    : document.SetTxFrequency(channel, frequency);
            })
            .Ok();
    }
    const std::vector<ChannelItem> items = ListItems(m_document.Get().ChannelAt(channel), field);
    const int position = value.toInt();
    if (position < 0 || position >= static_cast<int>(items.size()))
        return false;
    return m_document
        .Edit([&](Document& document) {
            return document.ChooseForChannels(
                { channel }, field, items[static_cast<std::size_t>(position)]);
        })
        .Ok();
}

// A changed channel may change every cell of its row (its dependent cells).
void ChannelTableModel::ShowChanges(const DocumentChanges& changes)
{
    for (int channel : changes.channels)
        emit dataChanged(index(channel - 1, 0), index(channel - 1, kChannelFieldCount - 1),
            { Qt::DisplayRole, Qt::EditRole });
    UpdateMarks();
}

int ChannelTableModel::CellIndex(int channel, ChannelField field) const
{
    return (channel - 1) * kChannelFieldCount + static_cast<int>(field);
}

void ChannelTableModel::UpdateMarks()
{
    std::vector<QString> marks(static_cast<std::size_t>(rowCount() * kChannelFieldCount));
    if (m_markChanges)
        for (const ChangedCell& cell : ChangedCells(m_document.Get(), m_language))
            marks[static_cast<std::size_t>(CellIndex(cell.channel, cell.field))]
                = QString::fromStdString(cell.tip);
    std::swap(marks, m_marks);
    if (marks.size() != m_marks.size())
        return;
    for (int row = 0; row < rowCount(); ++row) {
        const auto first = static_cast<std::ptrdiff_t>(row * kChannelFieldCount);
        if (!std::equal(m_marks.begin() + first, m_marks.begin() + first + kChannelFieldCount,
                marks.begin() + first))
            emit dataChanged(index(row, 0), index(row, kChannelFieldCount - 1),
                { Qt::BackgroundRole, Qt::ToolTipRole });
    }
}
