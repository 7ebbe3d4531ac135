#include "text_entry_dialog.h"

#include "ui_text.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

constexpr int kTextLines = 4;

} // namespace

TextEntryDialog::TextEntryDialog(const QString& objectName, const QString& title,
    const QString& caption, const QString& text, Language language, QWidget* parent)
    : QDialog(parent)
    , m_text(new QPlainTextEdit(text, this))
{
    setObjectName(objectName);
    setWindowTitle(title);
    auto* label = new QLabel(caption, this);
    label->setWordWrap(true);
    label->setBuddy(m_text);
    m_text->setObjectName(QStringLiteral("EntryText"));
    // A link is one long word: it wraps anywhere, and Tab leaves the box.
    m_text->setWordWrapMode(QTextOption::WrapAnywhere);
    m_text->setTabChangesFocus(true);
    m_text->setFixedHeight(m_text->fontMetrics().lineSpacing() * kTextLines
        + 2 * (m_text->frameWidth() + static_cast<int>(m_text->document()->documentMargin())));
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttons->button(QDialogButtonBox::Ok)->setText(QtText(kTextOk, language));
    buttons->button(QDialogButtonBox::Cancel)->setText(QtText(kTextCancel, language));
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(label);
    layout->addWidget(m_text);
    layout->addWidget(buttons);
    resize(520, sizeHint().height());
    m_text->selectAll();
}

QString TextEntryDialog::Text() const { return m_text->toPlainText().trimmed(); }
