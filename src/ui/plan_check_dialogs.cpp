#include "plan_check_dialogs.h"

#include "plan_picker.h"
#include "session/plan_view.h"
#include "ui_text.h"

#include <QDialogButtonBox>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Resizable, with a close button but without minimise and maximise.
constexpr Qt::WindowFlags kDialogFlags
    = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
constexpr int kVisibleFindings = 12;

QTableWidget* FindingTable(
    const std::vector<PlanFinding>& findings, Language language, QWidget* parent)
{
    auto* table = new QTableWidget(static_cast<int>(findings.size()), 2, parent);
    table->setObjectName(QStringLiteral("FindingTable"));
    table->setHorizontalHeaderLabels(
        { QtText(kTextFindingChannelColumn, language), QtText(kTextFindingColumn, language) });
    int row = 0;
    for (const PlanFinding& finding : findings) {
        table->setItem(row, 0, new QTableWidgetItem(QString::number(finding.channel)));
        table->setItem(row++, 1, new QTableWidgetItem(QString::fromStdString(finding.text)));
    }
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setWordWrap(false);
    table->verticalHeader()->hide();
    table->horizontalHeader()->setSectionsClickable(false);
    table->resizeColumnsToContents();
    table->resizeRowsToContents();
    table->setMinimumWidth(table->horizontalHeader()->length() + 2 * table->frameWidth()
        + table->verticalScrollBar()->sizeHint().width());
    table->setMinimumHeight(table->horizontalHeader()->sizeHint().height()
        + table->rowHeight(0) * std::min(table->rowCount(), kVisibleFindings)
        + 2 * table->frameWidth());
    table->horizontalHeader()->setStretchLastSection(true);
    return table;
}

} // namespace

PlanChoiceDialog::PlanChoiceDialog(
    UserPrompts& prompts, QString& folder, Language language, QWidget* parent)
    : QDialog(parent, kDialogFlags)
    , m_picker(new PlanPicker(prompts, folder, language, this))
{
    setObjectName(QStringLiteral("dlgCheckPlan"));
    setWindowTitle(QtText(kTextCheckPlanTitle, language));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QtText(kTextOk, language));
    buttons->button(QDialogButtonBox::Cancel)->setText(QtText(kTextCancel, language));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_picker);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

const ChannelPlan& PlanChoiceDialog::Plan() const { return m_picker->Current(); }

PlanFindingsDialog::PlanFindingsDialog(const ChannelPlan& plan,
    const std::vector<PlanFinding>& findings, Language language, QWidget* parent)
    : QDialog(parent, kDialogFlags)
{
    setObjectName(QStringLiteral("dlgPlanFindings"));
    setWindowTitle(QtText(kTextCheckPlanTitle, language));
    auto* summary = new QLabel(
        QString::fromStdString(PlanCheckSummary(plan, findings.size(), language)), this);
    summary->setObjectName(QStringLiteral("FindingsSummary"));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    buttons->button(QDialogButtonBox::Close)->setText(QtText(kTextClose, language));
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(summary);
    if (!findings.empty()) {
        layout->addWidget(FindingTable(findings, language, this), 1);
        auto* marked = new QLabel(QtText(kTextFindingsMarked, language), this);
        marked->setWordWrap(true);
        layout->addWidget(marked);
    }
    auto* caveat = new QLabel(QString::fromStdString(plan.Caveat(language)), this);
    caveat->setObjectName(QStringLiteral("PlanCaveat"));
    caveat->setWordWrap(true);
    layout->addWidget(caveat);
    layout->addWidget(buttons);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
}
