#include "new_from_plan_dialog.h"

#include "core/channel_texts.h"
#include "core/radio_profile.h"
#include "plan_picker.h"
#include "session/plan_view.h"
#include "ui_text.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHeaderView>
#include <QPalette>
#include <QPushButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

constexpr int kPreviewRows = 10;
// Resizable, with a close button but without minimise and maximise.
constexpr Qt::WindowFlags kDialogFlags
    = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;

} // namespace

NewFromPlanDialog::NewFromPlanDialog(
    UserPrompts& prompts, QString& folder, Language language, QWidget* parent)
    : QDialog(parent, kDialogFlags)
    , m_language(language)
    , m_picker(new PlanPicker(prompts, folder, language, this))
    , m_preview(new QTableWidget(0, 5, this))
    , m_from(new QSpinBox(this))
    , m_tone(new QComboBox(this))
{
    setObjectName(QStringLiteral("dlgNewFromPlan"));
    setWindowTitle(QtText(kTextNewFromPlanTitle, language));
    m_preview->setObjectName(QStringLiteral("PlanPreview"));
    m_preview->setHorizontalHeaderLabels({ QtText(kTextPlanNumberColumn, language),
        QtText(kTextPlanNameColumn, language), QtText(kTextPlanMhzColumn, language),
        QtText(kTextPlanWidthColumn, language), QtText(kTextPlanPowerColumn, language) });
    m_preview->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_preview->setSelectionMode(QAbstractItemView::NoSelection);
    m_preview->setFocusPolicy(Qt::NoFocus);
    m_preview->verticalHeader()->hide();
    m_preview->horizontalHeader()->setSectionsClickable(false);
    // The name takes the room the other columns leave.
    m_preview->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_preview->horizontalHeader()->setSectionResizeMode(1, QHeaderView::Stretch);
    m_preview->verticalHeader()->setDefaultSectionSize(m_preview->fontMetrics().height() + 6);
    m_preview->setMinimumHeight(m_preview->horizontalHeader()->sizeHint().height()
        + m_preview->verticalHeader()->defaultSectionSize() * kPreviewRows);
    m_from->setObjectName(QStringLiteral("PlanFrom"));
    m_tone->setObjectName(QStringLiteral("PlanTone"));
    for (const Tone& tone : ToneList())
        m_tone->addItem(QString::fromStdString(ToneText(tone, language)));
    m_tone->setMaxVisibleItems(12);

    auto* choices = new QFormLayout;
    choices->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    choices->addRow(QtText(kTextPlanFirstChannel, language), m_from);
    choices->addRow(QtText(kTextPlanToneChoice, language), m_tone);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QtText(kTextOk, language));
    buttons->button(QDialogButtonBox::Cancel)->setText(QtText(kTextCancel, language));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_picker);
    layout->addWidget(m_preview, 1);
    layout->addLayout(choices);
    layout->addWidget(buttons);

    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_picker, &PlanPicker::CurrentChanged, this, &NewFromPlanDialog::ShowPlan);
    connect(m_from, qOverload<int>(&QSpinBox::valueChanged), this, &NewFromPlanDialog::ShowTaken);
    ShowPlan();
}

const ChannelPlan& NewFromPlanDialog::Plan() const { return m_picker->Current(); }

int NewFromPlanDialog::From() const { return m_from->value(); }

Tone NewFromPlanDialog::ChosenTone() const
{
    return ToneList().at(static_cast<std::size_t>(std::max(m_tone->currentIndex(), 0)));
}

void NewFromPlanDialog::ShowPlan()
{
    const std::vector<PlanPreviewRow> rows = PlanPreview(Plan(), m_language);
    m_preview->setRowCount(static_cast<int>(rows.size()));
    for (int row = 0; row < m_preview->rowCount(); ++row) {
        const PlanPreviewRow& channel = rows[static_cast<std::size_t>(row)];
        int column = 0;
        for (const std::string* text :
            { &channel.number, &channel.name, &channel.mhz, &channel.width, &channel.power })
            m_preview->setItem(row, column++, new QTableWidgetItem(QString::fromStdString(*text)));
    }
    m_from->setRange(1, std::max(m_preview->rowCount(), 1));
    m_from->setValue(1);
    ShowTaken();
}

// The plan channels the radio's channels do not take are greyed.
void NewFromPlanDialog::ShowTaken()
{
    const int first = From() - 1;
    const int last = first + kZq614.channelCount - 1;
    const QBrush untaken = m_preview->palette().brush(QPalette::Disabled, QPalette::Text);
    for (int row = 0; row < m_preview->rowCount(); ++row) {
        const bool taken = row >= first && row <= last;
        for (int column = 0; column < m_preview->columnCount(); ++column)
            m_preview->item(row, column)->setForeground(taken ? QBrush() : untaken);
    }
    if (first < m_preview->rowCount())
        m_preview->scrollToItem(m_preview->item(first, 0), QAbstractItemView::PositionAtTop);
}
