// The choice of a channel plan that both plan dialogs begin with: the
// built-in plans with their region, rule and date, the chosen plan's caveat,
// and Open Plan... to add a plan file of the user's. A file that is no plan
// is refused with a message naming the line and the field, and the choice
// stays as it was.
#pragma once

#include "core/channel_plan.h"
#include "core/language.h"

#include <QWidget>

#include <vector>

class QLabel;
class QTreeWidget;
class UserPrompts;

class PlanPicker : public QWidget {
    Q_OBJECT

public:
    // Open Plan... asks `prompts` for the file, in `folder`, which then
    // follows the file.
    PlanPicker(UserPrompts& prompts, QString& folder, Language language, QWidget* parent);

    const ChannelPlan& Current() const;

signals:
    void CurrentChanged();

private:
    void OpenPlan();
    void AddPlan(const ChannelPlan& plan);
    void ShowCurrent();
    void Refuse(const QString& text);

    UserPrompts& m_prompts;
    QString& m_folder;
    Language m_language;
    std::vector<ChannelPlan> m_plans; // the built-in ones, then the files opened
    QTreeWidget* m_list;
    QLabel* m_caveat;
};
