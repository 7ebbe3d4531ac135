#include "channel_table.h"

#include "core/text_table.h"
#include "core/tone_codec.h"
#include "twips.h"
#include "ui_text.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QEvent>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLineEdit>
#include <QStyleOptionHeader>
#include <QStylePainter>
#include <QTableWidget>

#include <algorithm>

namespace {

struct ColumnDesign {
    int header; // text number
    int width; // twips
};

constexpr std::array<ColumnDesign, ChannelTable::kColumns> kColumnDesign = { {
    { 1120, 530 }, // CH.
    { 1121, 1500 }, // Rx Freq
    { 1122, 1500 }, // Tx Freq
    { 1123, 1200 }, // Dec.
    { 1124, 1200 }, // Enc.
    { 1127, 1200 }, // TX Power
    { 1128, 1200 }, // W/N
    { 1132, 1200 }, // Scan Add
    { 1129, 1200 }, // BCL
} };

constexpr int kFrameCaption = 1100;
constexpr int kRowHeight = 300; // twips; the 17 rows fill the grid's height

} // namespace

ChannelTable::ChannelTable(QWidget* parent)
    : QGroupBox(parent)
    , Channelgrid(new QTableWidget(kRows - 1, kColumns - 1, this))
    , txtChannel(new QLineEdit(this))
    , CboChannel { new QComboBox(this), new QComboBox(this) }
{
    setObjectName(QStringLiteral("fraChannel"));
    setFont(UiFont(kLargePoints, true));
    setGeometry(TwipsRect(120, 2160, 11655, 5772));

    Channelgrid->setObjectName(QStringLiteral("Channelgrid"));
    Channelgrid->setFont(UiFont(kControlPoints));
    Channelgrid->setGeometry(TwipsRect(360, 360, 10815, 5175));
    // Cells change only through the binding and the program's own editors.
    Channelgrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    Channelgrid->setSelectionMode(QAbstractItemView::ExtendedSelection);
    Channelgrid->setContextMenuPolicy(Qt::CustomContextMenu);
    Channelgrid->setTabKeyNavigation(false);
    Channelgrid->setWordWrap(false);
    for (QHeaderView* header : { Channelgrid->horizontalHeader(), Channelgrid->verticalHeader() }) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setHighlightSections(false);
        header->setDefaultAlignment(Qt::AlignCenter);
        header->setFont(UiFont(kControlPoints));
    }
    Channelgrid->horizontalHeader()->setSectionsClickable(false);
    Channelgrid->verticalHeader()->setSectionsClickable(true);
    Channelgrid->verticalHeader()->setDefaultSectionSize(Twips(kRowHeight));
    Channelgrid->horizontalHeader()->setFixedHeight(Twips(kRowHeight));
    Channelgrid->verticalHeader()->setFixedWidth(Twips(kColumnDesign[0].width));
    for (int row = 0; row < kRows - 1; ++row)
        for (int col = 0; col < kColumns - 1; ++col) {
            auto* item = new QTableWidgetItem;
            item->setTextAlignment(Qt::AlignCenter);
            item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
            Channelgrid->setItem(row, col, item);
        }

    // The corner over the number column is the header cell of column 0.
    m_cornerButton = Channelgrid->findChild<QAbstractButton*>();
    if (m_cornerButton)
        m_cornerButton->installEventFilter(this);

    txtChannel->setObjectName(QStringLiteral("txtChannel"));
    txtChannel->setFrame(false);
    txtChannel->setFont(UiFont(kLargePoints));
    txtChannel->hide();
    for (std::size_t index = 0; index < CboChannel.size(); ++index) {
        CboChannel[index]->setObjectName(QStringLiteral("CboChannel%1").arg(index));
        CboChannel[index]->setFont(UiFont(kControlPoints));
        CboChannel[index]->hide();
    }
}

void ChannelTable::SetupChannelGrid()
{
    setTitle(QtText(kFrameCaption));
    Channelgrid->setAccessibleName(title());
    m_cornerText = QtText(kColumnDesign[0].header);
    if (m_cornerButton) {
        m_cornerButton->setAccessibleName(m_cornerText);
        m_cornerButton->update();
    }
    QStringList headers;
    for (int col = 1; col < kColumns; ++col) {
        headers << QtText(kColumnDesign[static_cast<std::size_t>(col)].header);
        Channelgrid->setColumnWidth(
            col - 1, Twips(kColumnDesign[static_cast<std::size_t>(col)].width));
    }
    Channelgrid->setHorizontalHeaderLabels(headers);
    QStringList numbers;
    for (int row = 1; row < kRows; ++row)
        numbers << QString::number(row);
    Channelgrid->setVerticalHeaderLabels(numbers);
    SetCurrentCell(1, 1);

    txtChannel->setAccessibleName(headers.value(0));
    CboChannel[0]->setAccessibleName(headers.value(2));
    QStringList tones;
    for (const std::string& tone : GetToneList())
        tones << QString::fromStdString(tone);
    CboChannel[0]->clear();
    CboChannel[0]->addItems(tones);
}

QString ChannelTable::TextMatrix(int row, int col) const
{
    if (row == 0)
        return col == 0 ? m_cornerText : Channelgrid->horizontalHeaderItem(col - 1)->text();
    if (col == 0)
        return Channelgrid->verticalHeaderItem(row - 1)->text();
    return Channelgrid->item(row - 1, col - 1)->text();
}

void ChannelTable::SetTextMatrix(int row, int col, const QString& text)
{
    Channelgrid->item(row - 1, col - 1)->setText(text);
}

int ChannelTable::Row() const { return Channelgrid->currentRow() + 1; }
int ChannelTable::Col() const { return Channelgrid->currentColumn() + 1; }

void ChannelTable::SetCurrentCell(int row, int col)
{
    Channelgrid->setCurrentCell(row - 1, col - 1);
}

std::vector<int> ChannelTable::SelectedChannels() const
{
    std::vector<int> channels;
    for (int row = 1; row < kRows; ++row)
        for (int col = 1; col < kColumns; ++col)
            if (Channelgrid->item(row - 1, col - 1)->isSelected()) {
                channels.push_back(row);
                break;
            }
    if (channels.empty())
        channels.push_back(std::max(Row(), 1));
    return channels;
}

void ChannelTable::SelectChannels(const std::vector<int>& channels)
{
    if (channels.empty())
        return;
    QItemSelection selection;
    for (int channel : channels)
        selection.select(Channelgrid->model()->index(channel - 1, 0),
            Channelgrid->model()->index(channel - 1, kColumns - 2));
    Channelgrid->setCurrentCell(
        channels.front() - 1, std::max(Col(), 1) - 1, QItemSelectionModel::NoUpdate);
    Channelgrid->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void ChannelTable::SetRedraw(bool redraw) { Channelgrid->setUpdatesEnabled(redraw); }

// Paints the corner as a header section with the caption of column 0.
bool ChannelTable::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != m_cornerButton || event->type() != QEvent::Paint)
        return QGroupBox::eventFilter(watched, event);
    QStyleOptionHeader option;
    option.initFrom(m_cornerButton);
    option.state |= QStyle::State_Enabled;
    option.rect = m_cornerButton->rect();
    option.position = QStyleOptionHeader::OnlyOneSection;
    option.text = m_cornerText;
    option.textAlignment = Qt::AlignCenter;
    QStylePainter painter(m_cornerButton);
    painter.drawControl(QStyle::CE_Header, option);
    return true;
}
