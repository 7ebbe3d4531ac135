#include "plan_picker.h"

#include "core/radio_profile.h"
#include "files/file_size_limit.h"
#include "ui_text.h"
#include "user_prompts.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

constexpr int kVisiblePlans = 5;

} // namespace

PlanPicker::PlanPicker(UserPrompts& prompts, QString& folder, Language language, QWidget* parent)
    : QWidget(parent)
    , m_prompts(prompts)
    , m_folder(folder)
    , m_language(language)
    , m_list(new QTreeWidget(this))
    , m_caveat(new QLabel(this))
{
    m_list->setObjectName(QStringLiteral("PlanList"));
    m_list->setRootIsDecorated(false);
    m_list->setAllColumnsShowFocus(true);
    m_list->setHeaderLabels(
        { QtText(kTextPlanColumn, language), QtText(kTextRegionColumn, language),
            QtText(kTextRuleColumn, language), QtText(kTextDateColumn, language) });
    m_list->header()->setSectionsClickable(false);
    m_caveat->setObjectName(QStringLiteral("PlanCaveat"));
    m_caveat->setWordWrap(true);
    m_caveat->setFrameShape(QFrame::StyledPanel);
    m_caveat->setMargin(6);
    auto* open = new QPushButton(QtText(kTextOpenPlanButton, language), this);
    open->setObjectName(QStringLiteral("OpenPlan"));
    open->setAutoDefault(false);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(open);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_list);
    layout->addLayout(buttons);
    layout->addWidget(m_caveat);

    for (const ChannelPlan& plan : BuiltInPlans())
        AddPlan(plan);
    for (int column = 0; column < m_list->columnCount(); ++column)
        m_list->resizeColumnToContents(column);
    // Wide enough for every column, tall enough for a few plans more.
    m_list->setMinimumWidth(m_list->header()->length() + 2 * m_list->frameWidth());
    m_list->setFixedHeight(m_list->header()->sizeHint().height()
        + m_list->sizeHintForRow(0) * kVisiblePlans + 2 * m_list->frameWidth());
    connect(m_list, &QTreeWidget::currentItemChanged, this, &PlanPicker::ShowCurrent);
    connect(open, &QPushButton::clicked, this, &PlanPicker::OpenPlan);
    m_list->setCurrentItem(m_list->topLevelItem(0));
}

const ChannelPlan& PlanPicker::Current() const
{
    const int row = m_list->indexOfTopLevelItem(m_list->currentItem());
    return m_plans[static_cast<std::size_t>(std::max(row, 0))];
}

void PlanPicker::AddPlan(const ChannelPlan& plan)
{
    m_plans.push_back(plan);
    new QTreeWidgetItem(m_list,
        { QString::fromStdString(plan.Name(m_language)),
            QString::fromStdString(plan.Region(m_language)), QString::fromStdString(plan.rule),
            QString::fromStdString(plan.date) });
}

void PlanPicker::ShowCurrent()
{
    m_caveat->setText(QString::fromStdString(Current().Caveat(m_language)));
    emit CurrentChanged();
}

// The file is read whole only when it is small enough to be a plan.
void PlanPicker::OpenPlan()
{
    const QString path
        = m_prompts.GetOpenFileName(window(), m_folder, QtText(kTextPlanFileFilter, m_language));
    if (path.isEmpty())
        return;
    const QString shown = QDir::toNativeSeparators(path);
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return Refuse(QtText(kTextPlanFileUnreadable, m_language).arg(shown, file.errorString()));
    if (static_cast<std::size_t>(file.size()) > kMaxFileSize)
        return Refuse(QtText(kTextPlanFileTooLarge, m_language).arg(shown));
    m_folder = QFileInfo(path).absolutePath();
    const Result<ChannelPlan> plan = ParseChannelPlan(file.readAll().toStdString(), kZq614.band);
    if (!plan)
        return Refuse(
            QtText(kTextPlanFileNotPlan, m_language)
                .arg(shown, QString::fromStdString(ErrorText(plan.Failure(), m_language))));
    AddPlan(plan.Value());
    m_list->setCurrentItem(m_list->topLevelItem(m_list->topLevelItemCount() - 1));
}

void PlanPicker::Refuse(const QString& text)
{
    m_prompts.Inform(window(), QMessageBox::Warning, kAppTitle, text);
}
