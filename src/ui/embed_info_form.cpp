#include "embed_info_form.h"

#include "core/message_lines.h"
#include "core/text_ids.h"
#include "core/text_table.h"
#include "enter_moves_focus.h"
#include "fixed_dialog.h"
#include "link/title_width.h"
#include "twips.h"
#include "ui_text.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QIcon>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QValidator>

#include <algorithm>

namespace {

constexpr std::array<std::size_t, 2> kLineAddrs = { kMessageLine1Addr, kMessageLine2Addr };
constexpr std::array<int, 2> kLineTops = { 460, 850 };

// Accepts only texts whose every character has a Latin-1 code.
class Latin1Validator : public QValidator {
public:
    using QValidator::QValidator;

    State validate(QString& input, int&) const override
    {
        const bool latin1 = std::all_of(
            input.cbegin(), input.cend(), [](QChar c) { return c.unicode() <= 0xFF; });
        return latin1 ? Acceptable : Invalid;
    }
};

} // namespace

EmbedInfoForm::EmbedInfoForm(E2prom& image, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags)
    , m_image(image)
{
    setObjectName(QStringLiteral("EmbedInfoForm"));
    setWindowTitle(QtText(kTextEmbeddedMessage));
    setWindowIcon(QIcon());
    const int width = std::max(Twips(4845), TitleBarWidth(windowTitle()));
    setFixedSize(width, Twips(2100));

    auto* picEmbeddedMsg = new QFrame(this);
    picEmbeddedMsg->setObjectName(QStringLiteral("picEmbeddedMsg"));
    picEmbeddedMsg->setFrameShape(QFrame::Box);
    picEmbeddedMsg->setGeometry(0, 0, width - Twips(20), Twips(2100 - 20));

    auto* validator = new Latin1Validator(this);
    auto* enterMovesFocus = new EnterMovesFocus(this);
    for (std::size_t line = 0; line < txtMsg.size(); ++line) {
        QLineEdit* box = new QLineEdit(picEmbeddedMsg);
        box->setObjectName(QStringLiteral("txtMsg%1").arg(line));
        box->setGeometry(TwipsRect(160, kLineTops[line], 4500, 320));
        box->setFont(UiFont(kLargePoints));
        box->setMaxLength(static_cast<int>(kMessageLineSize));
        box->setValidator(validator);
        box->setText(QString::fromLatin1(ReadMessageLine(m_image, static_cast<int>(line))));
        box->setAccessibleName(
            QtText(kTextEmbeddedMessage) + QLatin1Char(' ') + QString::number(line + 1));
        box->installEventFilter(this);
        enterMovesFocus->Watch(*box);
        txtMsg[line] = box;
    }

    // Created after the lines, so the focus starts in line 1 and Tab goes
    // line 1, line 2, Close.
    CmdClose = new QPushButton(picEmbeddedMsg);
    CmdClose->setObjectName(QStringLiteral("CmdClose"));
    CmdClose->setGeometry(TwipsRect(1920, 1440, 1100, 370));
    CmdClose->setText(QtText(kTextClose));
    // Enter in a line moves on; it must not close the dialog.
    CmdClose->setAutoDefault(false);
    connect(CmdClose, &QPushButton::clicked, this, [this] {
        StoreMessage();
        accept();
    });
}

// A line box selects its whole text when it gets the focus, and stores its
// line into the image when the focus moves on to another control of the
// dialog (Enter moves it on). Closing the dialog, or leaving it for another
// window, stores nothing.
bool EmbedInfoForm::eventFilter(QObject* watched, QEvent* event)
{
    for (std::size_t line = 0; line < txtMsg.size(); ++line) {
        if (watched != txtMsg[line])
            continue;
        if (event->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, txtMsg[line], &QLineEdit::selectAll);
        } else if (event->type() == QEvent::FocusOut) {
            const QWidget* next = QApplication::focusWidget();
            if (next && next != txtMsg[line] && isAncestorOf(next))
                StoreLine(static_cast<int>(line));
        }
    }
    return QDialog::eventFilter(watched, event);
}

void EmbedInfoForm::StoreLine(int line)
{
    const std::size_t address = kLineAddrs[static_cast<std::size_t>(line)];
    const QByteArray bytes = txtMsg[static_cast<std::size_t>(line)]->text().toLatin1().left(
        static_cast<qsizetype>(kMessageLineSize));
    std::fill_n(m_image.begin() + address, kMessageLineSize, kErased);
    std::copy(bytes.cbegin(), bytes.cend(), m_image.begin() + address);
}

void EmbedInfoForm::StoreMessage()
{
    ::StoreMessage(m_image, txtMsg[0]->text().toLatin1().toStdString(),
        txtMsg[1]->text().toLatin1().toStdString());
}
