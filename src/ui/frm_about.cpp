#include "frm_about.h"

#include "core/text_ids.h"
#include "core/text_table.h"
#include "fixed_dialog.h"
#include "link/title_width.h"
#include "twips.h"
#include "ui_text.h"

#include <QApplication>
#include <QDate>
#include <QFrame>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QScreen>

#include <algorithm>

namespace {

const QString kModel = QStringLiteral("ZQ-614");
const QString kVersion = QStringLiteral("1.00");
const QDate kReleaseDate(2010, 11, 26);

} // namespace

frmAbout::frmAbout(QWidget* parent)
    : QDialog(parent, kFixedDialogFlags)
    , LblAbout(new QLabel(this))
    , CmdClose(new QPushButton(this))
{
    setObjectName(QStringLiteral("frmAbout"));
    setWindowTitle(
        QtText(kTextAbout) + QLatin1Char(' ') + kModel + QLatin1Char(' ') + QtText(kTextProduct));
    // Wider than designed where the title needs it; the text keeps its
    // margins and the button stays in the middle.
    const int width = std::max(Twips(4890), TitleBarWidth(windowTitle()));
    setFixedSize(width, Twips(2625));

    auto* icon = new QLabel(this);
    icon->setGeometry(TwipsRect(120, 120, 720, 720));
    icon->setPixmap(QApplication::windowIcon().pixmap(Twips(720)));

    LblAbout->setObjectName(QStringLiteral("LblAbout"));
    LblAbout->setGeometry(Twips(840), Twips(120), width - Twips(840 + 282), Twips(1512));
    LblAbout->setFont(UiFont(kLargePoints));
    LblAbout->setTextFormat(Qt::PlainText);
    LblAbout->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    LblAbout->setTextInteractionFlags(Qt::TextSelectableByMouse);
    const QString date = QLocale::system().toString(kReleaseDate, QLocale::ShortFormat);
    LblAbout->setText(QStringLiteral("  ") + kModel + QLatin1Char(' ') + QtText(kTextProduct)
        + QLatin1Char('\n') + QStringLiteral("   ") + QtText(kTextVersion) + kVersion
        + QLatin1Char('\n') + QLatin1Char('\n') + QStringLiteral("   ") + QtText(kTextReleased)
        + QLatin1Char(' ') + date);
    LblAbout->setAccessibleName(windowTitle());
    LblAbout->setAccessibleDescription(LblAbout->text());

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(0, Twips(1800), width, Twips(132));

    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    CmdClose->setGeometry((width - Twips(1092)) / 2, Twips(2040), Twips(1092), Twips(372));
    CmdClose->setText(QtText(kTextOk));
    CmdClose->setDefault(true);
    connect(CmdClose, &QPushButton::clicked, this, &QDialog::accept);
}

// The box stands in the middle of the screen, not of its owner.
void frmAbout::showEvent(QShowEvent* event)
{
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}
