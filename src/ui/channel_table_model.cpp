#include "channel_table_model.h"

#include "core/channel_texts.h"
#include "edited_document.h"
#include "session/channel_menu.h"

#include <algorithm>

ChannelTableModel::ChannelTableModel(EditedDocument& document, QObject* parent)
    : QAbstractTableModel(parent)
    , m_document(document)
{
    connect(&m_document, &EditedDocument::Changed, this, &ChannelTableModel::ShowChanges);
}

void ChannelTableModel::SetLanguage(Language language)
{
    m_language = language;
    emit headerDataChanged(Qt::Horizontal, 0, kChannelFieldCount - 1);
    emit dataChanged(index(0, 0), index(rowCount() - 1, kChannelFieldCount - 1));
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
}
