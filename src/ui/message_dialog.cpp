#include "message_dialog.h"

#include "enter_moves_focus.h"
#include "fixed_dialog.h"
#include "twips.h"
#include "ui/title_width.h"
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

MessageDialog::MessageDialog(const EmbeddedMessage& message, Language language, QWidget* parent)
    : QDialog(parent, kFixedDialogFlags)
{
    setObjectName(QStringLiteral("EmbedInfoForm"));
    setWindowTitle(QtText(kTextEmbeddedMessage, language));
    setWindowIcon(QIcon());
    const int width = std::max(Twips(4845), TitleBarWidth(windowTitle()));
    setFixedSize(width, Twips(2100));

    auto* picEmbeddedMsg = new QFrame(this);
    picEmbeddedMsg->setObjectName(QStringLiteral("picEmbeddedMsg"));
    picEmbeddedMsg->setFrameShape(QFrame::Box);
    picEmbeddedMsg->setGeometry(0, 0, width - Twips(20), Twips(2100 - 20));

    auto* validator = new Latin1Validator(this);
    auto* enterMovesFocus = new EnterMovesFocus(this);
    for (std::size_t line = 0; line < m_lines.size(); ++line) {
        QLineEdit* box = new QLineEdit(picEmbeddedMsg);
        box->setObjectName(QStringLiteral("txtMsg%1").arg(line));
        box->setGeometry(TwipsRect(160, kLineTops[line], 4500, 320));
        box->setFont(UiFont(kLargePoints));
        box->setMaxLength(static_cast<int>(kMessageLineLength));
        box->setValidator(validator);
        m_stored[line] = MessageLineText(message, static_cast<int>(line));
        box->setText(QString::fromLatin1(
            m_stored[line].data(), static_cast<qsizetype>(m_stored[line].size())));
        box->setAccessibleName(
            QtText(kTextEmbeddedMessage, language) + QLatin1Char(' ') + QString::number(line + 1));
        box->installEventFilter(this);
        enterMovesFocus->Watch(*box);
        m_lines[line] = box;
    }

    // Created after the lines, so the focus starts in line 1 and Tab goes
    // line 1, line 2, Close.
    auto* closeButton = new QPushButton(picEmbeddedMsg);
    closeButton->setObjectName(QStringLiteral("CmdClose"));
    closeButton->setGeometry(TwipsRect(1920, 1440, 1100, 370));
    closeButton->setText(QtText(kTextClose, language));
    // Enter in a line moves on; it must not close the dialog.
    closeButton->setAutoDefault(false);
    connect(closeButton, &QPushButton::clicked, this, [this] {
        StoreMessage();
        accept();
    });
}

// A line box selects its whole text when it gets the focus, and stores its
// line into the image when the focus moves on to another control of the
// dialog (Enter moves it on). Closing the dialog, or leaving it for another
// window, stores nothing.
bool MessageDialog::eventFilter(QObject* watched, QEvent* event)
{
    for (std::size_t line = 0; line < m_lines.size(); ++line) {
        if (watched != m_lines[line])
            continue;
        if (event->type() == QEvent::FocusIn) {
            QTimer::singleShot(0, m_lines[line], &QLineEdit::selectAll);
        } else if (event->type() == QEvent::FocusOut) {
            const QWidget* next = QApplication::focusWidget();
            if (next && next != m_lines[line] && isAncestorOf(next))
                StoreLine(static_cast<int>(line));
        }
    }
    return QDialog::eventFilter(watched, event);
}

void MessageDialog::StoreLine(int line)
{
    const auto index = static_cast<std::size_t>(line);
    m_stored[index] = m_lines[index]->text().toLatin1().toStdString();
}

void MessageDialog::StoreMessage()
{
    for (int line = 0; line < static_cast<int>(kMessageLineCount); ++line)
        StoreLine(line);
}
