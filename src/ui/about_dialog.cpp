/*
 * Builds the fixed-size about box by hand. It holds the window icon, a plain-text label with
 * model, product, version and release date, a sunken rule, and one default button that accepts the
 * dialog. Geometry is given through Twips and TwipsRect, and the width grows when the translated
 * title needs more room. showEvent recenters the box on its screen each time it is shown.
 */
#include "about_dialog.h"

#include "core/radio_profile.h"
#include "core/text_ids.h"
#include "fixed_dialog.h"
#include "twips.h"
#include "ui/title_width.h"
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

const QString kVersion = QStringLiteral("1.00");
const QDate kReleaseDate(2010, 11, 26);

} // namespace

AboutDialog::AboutDialog(Language language, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags)
{
    setObjectName(QStringLiteral("frmAbout"));
    const QString model = QString::fromLatin1(kZq614.modelName);
    setWindowTitle(QtText(kTextAbout, language) + QLatin1Char(' ') + model + QLatin1Char(' ')
        + QtText(kTextProduct, language));
    // Wider than designed where the title needs it; the text keeps its
    // margins and the button stays in the middle.
    const int width = std::max(Twips(4890), TitleBarWidth(windowTitle()));
    setFixedSize(width, Twips(2625));

    auto* icon = new QLabel(this);
    icon->setGeometry(TwipsRect(120, 120, 720, 720));
    // The icon is the application's window icon, drawn at the label's size.
    icon->setPixmap(QApplication::windowIcon().pixmap(Twips(720)));

    auto* aboutText = new QLabel(this);
    aboutText->setObjectName(QStringLiteral("LblAbout"));
    // The label starts right of the icon and keeps a fixed right margin, so it widens with the
    // dialog.
    aboutText->setGeometry(Twips(840), Twips(120), width - Twips(840 + 282), Twips(1512));
    aboutText->setFont(UiFont(kLargePoints));
    // Plain text, so nothing in the translated strings is read as markup.
    aboutText->setTextFormat(Qt::PlainText);
    aboutText->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    aboutText->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // The date uses the system locale's short format, not the dialog's language.
    const QString date = QLocale::system().toString(kReleaseDate, QLocale::ShortFormat);
    aboutText->setText(QStringLiteral("  ") + model + QLatin1Char(' ')
        + QtText(kTextProduct, language) + QLatin1Char('\n') + QStringLiteral("   ")
        + QtText(kTextVersion, language) + kVersion + QLatin1Char('\n') + QLatin1Char('\n')
        + QStringLiteral("   ") + QtText(kTextReleased, language) + QLatin1Char(' ') + date);
    aboutText->setAccessibleName(windowTitle());
    aboutText->setAccessibleDescription(aboutText->text());

    auto* separator = new QFrame(this);
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    separator->setGeometry(0, Twips(1800), width, Twips(132));

    auto* okButton = new QPushButton(this);
    okButton->setObjectName(QStringLiteral("CmdClose"));
    // The left edge is half the width left beside the button, which centers it.
    okButton->setGeometry((width - Twips(1092)) / 2, Twips(2040), Twips(1092), Twips(372));
    okButton->setText(QtText(kTextOk, language));
    okButton->setDefault(true);
    connect(okButton, &QPushButton::clicked, this, &QDialog::accept);
}

// The box stands in the middle of the screen, not of its owner.
void AboutDialog::showEvent(QShowEvent* event)
{
    // Without a screen the box keeps the position Qt gave it.
    if (const QScreen* screen = this->screen())
        move(screen->availableGeometry().center() - rect().center());
    QDialog::showEvent(event);
}
