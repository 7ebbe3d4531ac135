// Program > Check Against Plan...: the plan to check against (PlanPicker,
// accepted with OK), then the findings by channel, or the sentence that
// there are none.
#pragma once

#include "core/language.h"
#include "core/plan_check.h"

#include <QDialog>

#include <vector>

class PlanPicker;
class UserPrompts;

class PlanChoiceDialog : public QDialog {
    Q_OBJECT

public:
    PlanChoiceDialog(UserPrompts& prompts, QString& folder, Language language, QWidget* parent);

    const ChannelPlan& Plan() const;

private:
    PlanPicker* m_picker;
};

class PlanFindingsDialog : public QDialog {
    Q_OBJECT

public:
    PlanFindingsDialog(const ChannelPlan& plan, const std::vector<PlanFinding>& findings,
        Language language, QWidget* parent);
};
