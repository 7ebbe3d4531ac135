#include "setting_spin_box.h"

#include "core/settings.h"
#include "enter_moves_focus.h"

#include <QKeyEvent>
#include <QLineEdit>

namespace {

constexpr int kMaxDigits = 3;

} // namespace

SettingSpinBox::SettingSpinBox(QWidget* parent)
    : QSpinBox(parent)
{
    setRange(0, Settings::kTimerMaximum);
    setSingleStep(1);
    setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    lineEdit()->setMaxLength(kMaxDigits);
}

// Up to three digits may stand in the box while it is edited; only 0-300 is
// a value.
QValidator::State SettingSpinBox::validate(QString& input, int&) const
{
    if (input.size() > kMaxDigits)
        return QValidator::Invalid;
    for (const QChar c : input)
        if (c < u'0' || c > u'9')
            return QValidator::Invalid;
    if (input.isEmpty() || input.toInt() > maximum())
        return QValidator::Intermediate;
    return QValidator::Acceptable;
}

void SettingSpinBox::fixup(QString& input) const
{
    input = QString::number(input.isEmpty() ? 0 : std::min(input.toInt(), maximum()));
}

void SettingSpinBox::focusInEvent(QFocusEvent* event)
{
    QSpinBox::focusInEvent(event);
    m_textOnFocus = lineEdit()->text();
    selectAll();
}

void SettingSpinBox::keyPressEvent(QKeyEvent* event)
{
    switch (event->key()) {
    case Qt::Key_Escape:
        lineEdit()->setText(m_textOnFocus);
        event->accept();
        return;
    case Qt::Key_Return:
    case Qt::Key_Enter:
        interpretText();
        MoveFocusOn(*this);
        event->accept();
        return;
    default:
        QSpinBox::keyPressEvent(event);
    }
}
