// The about box: the program's name, version and release date in the
// current language.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class frmAbout : public QDialog {
    Q_OBJECT

public:
    explicit frmAbout(QWidget* parent);

    QLabel* LblAbout;
    QPushButton* CmdClose;

protected:
    void showEvent(QShowEvent* event) override;
};
