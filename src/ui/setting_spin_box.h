// A number box with its up-down spinner, 0-300 in steps of 1. The box takes
// at most three digits; a number above 300 becomes 300 and an empty box 0 when
// the box loses the focus or Enter is pressed; Escape brings back the text the
// box had when it got the focus; Enter moves the focus on.
#pragma once

#include <QSpinBox>

class SettingSpinBox : public QSpinBox {
    Q_OBJECT

public:
    explicit SettingSpinBox(QWidget* parent);

    QValidator::State validate(QString& input, int& pos) const override;
    void fixup(QString& input) const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    QString m_textOnFocus;
};
