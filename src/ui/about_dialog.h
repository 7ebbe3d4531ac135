// The about box: the program's name, version and release date in the
// window's language; its text is "LblAbout", its button "CmdClose".
#pragma once

#include "core/language.h"

#include <QDialog>

class AboutDialog : public QDialog {
    Q_OBJECT

public:
    AboutDialog(Language language, QWidget* parent);

protected:
    void showEvent(QShowEvent* event) override;
};
