// File > New from Channel Plan...: the plan (PlanPicker), a preview of its
// channels (those the new programming does not take greyed), the first plan
// channel to take and the tone for Dec. and Enc. of every channel. Accepted
// with OK; the caller makes the document.
#pragma once

#include "core/channel_plan.h"
#include "core/language.h"
#include "core/tone.h"

#include <QDialog>

class PlanPicker;
class QComboBox;
class QSpinBox;
class QTableWidget;
class UserPrompts;

class NewFromPlanDialog : public QDialog {
    Q_OBJECT

public:
    NewFromPlanDialog(UserPrompts& prompts, QString& folder, Language language, QWidget* parent);

    const ChannelPlan& Plan() const;
    int From() const;
    Tone ChosenTone() const;

private:
    void ShowPlan();
    void ShowTaken();

    Language m_language;
    PlanPicker* m_picker;
    QTableWidget* m_preview;
    QSpinBox* m_from;
    QComboBox* m_tone;
};
