#include "channel_table_model.h"

#include "core/channel_texts.h"
#include "core/plan_check.h"
#include "edited_document.h"
#include "session/changed_cells.h"
#include "session/channel_menu.h"

#include <QColor>
#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace {

// A colour laid lightly over the palette's base: a tint that leaves the
// text readable in light and dark palettes.
QColor Tint(const QColor& colour, double share)
{
    const QColor base = QGuiApplication::palette().color(QPalette::Base);
    const auto mix
        = [&](int from, int to) { return static_cast<int>(from + (to - from) * share + 0.5); };
    return QColor(mix(base.red(), colour.red()), mix(base.green(), colour.green()),
        mix(base.blue(), colour.blue()));
}

// Light amber for a change, light red for a finding.
QColor ChangedCellColor() { return Tint(QColor(255, 200, 0), 0.22); }
QColor FindingCellColor() { return Tint(QColor(255, 60, 60), 0.28); }

} // namespace

ChannelTableModel::ChannelTableModel(EditedDocument& document, QObject* parent)
    : QAbstractTableModel(parent)
    , m_document(document)
{
    connect(&m_document, &EditedDocument::Changed, this, &ChannelTableModel::ShowChanges);
    connect(&m_document, &EditedDocument::ReferenceMoved, this, &ChannelTableModel::UpdateMarks);
    UpdateMarks();
    UpdateFindings();
}

void ChannelTableModel::SetLanguage(Language language)
{
    m_language = language;
    UpdateMarks();
    UpdateFindings();
    emit headerDataChanged(Qt::Horizontal, 0, kChannelFieldCount - 1);
    emit dataChanged(index(0, 0), index(rowCount() - 1, kChannelFieldCount - 1));
}

void ChannelTableModel::SetMarkChanges(bool mark)
{
    m_markChanges = mark;
    UpdateMarks();
}

void ChannelTableModel::MarkFindings(const ChannelPlan& plan)
{
    m_checkedPlan = plan;
    UpdateFindings();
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
        const auto cell = static_cast<std::size_t>(CellIndex(ChannelOf(index), FieldOf(index)));
        const QString& finding = m_findings[cell];
        const QString& change = m_marks[cell];
        if (role == Qt::BackgroundRole) {
            if (!finding.isEmpty())
                return FindingCellColor();
            return change.isEmpty() ? QVariant() : QVariant(ChangedCellColor());
        }
        if (finding.isEmpty() || change.isEmpty())
            return finding.isEmpty() && change.isEmpty() ? QVariant() : QVariant(finding + change);
        return finding + QLatin1Char('\n') + change;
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
// The findings of a check hold for the document as it was checked only.
void ChannelTableModel::ShowChanges(const DocumentChanges& changes)
{
    for (int channel : changes.channels)
        emit dataChanged(index(channel - 1, 0), index(channel - 1, kChannelFieldCount - 1),
            { Qt::DisplayRole, Qt::EditRole });
    UpdateMarks();
    m_checkedPlan.reset();
    UpdateFindings();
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
    AnnounceMarks(marks, m_marks);
}

void ChannelTableModel::UpdateFindings()
{
    std::vector<QString> findings(static_cast<std::size_t>(rowCount() * kChannelFieldCount));
    if (m_checkedPlan) {
        const Document& document = m_document.Get();
        for (const PlanFinding& finding :
            CheckAgainstPlan(document.Image(), *m_checkedPlan, document.Profile(), m_language)) {
            QString& tip
                = findings[static_cast<std::size_t>(CellIndex(finding.channel, finding.field))];
            if (!tip.isEmpty())
                tip += QLatin1Char('\n');
            tip += QString::fromStdString(finding.text);
        }
    }
    std::swap(findings, m_findings);
    AnnounceMarks(findings, m_findings);
}

void ChannelTableModel::AnnounceMarks(
    const std::vector<QString>& before, const std::vector<QString>& after)
{
    if (before.size() != after.size())
        return;
    for (int row = 0; row < rowCount(); ++row) {
        const auto first = static_cast<std::ptrdiff_t>(row * kChannelFieldCount);
        if (!std::equal(after.begin() + first, after.begin() + first + kChannelFieldCount,
                before.begin() + first))
            emit dataChanged(index(row, 0), index(row, kChannelFieldCount - 1),
                { Qt::BackgroundRole, Qt::ToolTipRole });
    }
}
