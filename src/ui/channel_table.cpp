#include "channel_table.h"

#include "channel_table_model.h"
#include "channel_view.h"
#include "core/channel_texts.h"
#include "core/text_ids.h"
#include "twips.h"
#include "ui_text.h"

#include <QAbstractButton>
#include <QEvent>
#include <QHeaderView>
#include <QStyleOptionHeader>
#include <QStylePainter>

#include <array>

namespace {

constexpr int kNumberWidth = 530; // twips
// Rx Freq, Tx Freq, Dec., Enc., TX Power, W/N, Scan Add, BCL (twips).
constexpr std::array<int, kChannelFieldCount> kFieldWidths
    = { 1500, 1500, 1200, 1200, 1200, 1200, 1200, 1200 };

constexpr int kRowHeight = 300; // twips; the header row and 16 rows fill the grid's height

// A header held to a fixed height (along the top) or width (down the side).
// Its size hint is that size: QHeaderView would measure every caption, in
// bold, for a size the header cannot take, each time the table lays out.
class FixedHeader : public QHeaderView {
public:
    FixedHeader(Qt::Orientation orientation, QWidget* parent)
        : QHeaderView(orientation, parent)
    {
    }

    QSize sizeHint() const override { return minimumSize(); }
};

} // namespace

ChannelTable::ChannelTable(const Band& band, std::function<void()> warnOutOfBand, QWidget* parent)
    : QGroupBox(parent)
    , m_view(new ChannelView(band, std::move(warnOutOfBand), this))
{
    setObjectName(QStringLiteral("fraChannel"));
    setFont(UiFont(kLargePoints, true));
    setGeometry(TwipsRect(120, 2160, 11655, 5772));

    m_view->setFont(UiFont(kControlPoints));
    m_view->setGeometry(TwipsRect(360, 360, 10815, 5175));
    m_view->setHorizontalHeader(new FixedHeader(Qt::Horizontal, m_view));
    m_view->setVerticalHeader(new FixedHeader(Qt::Vertical, m_view));
    for (QHeaderView* header : { m_view->horizontalHeader(), m_view->verticalHeader() }) {
        header->setSectionResizeMode(QHeaderView::Fixed);
        header->setHighlightSections(false);
        header->setDefaultAlignment(Qt::AlignCenter);
        header->setFont(UiFont(kControlPoints));
    }
    m_view->horizontalHeader()->setSectionsClickable(false);
    m_view->verticalHeader()->setSectionsClickable(true);
    m_view->verticalHeader()->setDefaultSectionSize(Twips(kRowHeight));
    m_view->horizontalHeader()->setFixedHeight(Twips(kRowHeight));
    m_view->verticalHeader()->setFixedWidth(Twips(kNumberWidth));

    // The corner over the number column is the header cell of the numbers.
    m_cornerButton = m_view->findChild<QAbstractButton*>();
    if (m_cornerButton)
        m_cornerButton->installEventFilter(this);
}

void ChannelTable::SetModel(ChannelTableModel& model) { m_view->setModel(&model); }

void ChannelTable::Setup(Language language)
{
    setTitle(QtText(kTextChannelInformation, language));
    m_view->setAccessibleName(title());
    m_cornerText = QString::fromStdString(ChannelNumberLabel(language));
    if (m_cornerButton) {
        m_cornerButton->setAccessibleName(m_cornerText);
        m_cornerButton->update();
    }
    for (int field = 0; field < kChannelFieldCount; ++field)
        m_view->setColumnWidth(field, Twips(kFieldWidths[static_cast<std::size_t>(field)]));
    if (m_view->model())
        m_view->SetCurrentCell(1, 1);
}

// Paints the corner as a header section with the caption of the numbers.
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
