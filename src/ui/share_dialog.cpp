#include "share_dialog.h"

#include "ui_text.h"
#include "user_prompts.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSaveFile>
#include <QVBoxLayout>

namespace {

// Pixels per module: on screen, and in the saved PNG (print sized).
constexpr int kScreenScale = 4;
constexpr int kFileScale = 8;
constexpr int kLinkLines = 5;

QByteArray PngBytes(const QrCode& code, int scale)
{
    const std::vector<std::uint8_t> png = QrPng(code, scale);
    return QByteArray(
        reinterpret_cast<const char*>(png.data()), static_cast<qsizetype>(png.size()));
}

} // namespace

ShareDialog::ShareDialog(const QString& link, bool bare, Language language, UserPrompts& prompts,
    QString& folder, const QString& name, QWidget* parent)
    : QDialog(parent)
    , m_link(link)
    , m_code(EncodeQr(link.toStdString()))
    , m_language(language)
    , m_prompts(prompts)
    , m_folder(folder)
    , m_name(name)
    , m_status(new QLabel(this))
{
    setObjectName(QStringLiteral("dlgShare"));
    setWindowTitle(QtText(kTextShareTitle, language));

    auto* text = new QPlainTextEdit(link, this);
    text->setObjectName(QStringLiteral("ShareLink"));
    text->setReadOnly(true);
    text->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    text->setWordWrapMode(QTextOption::WrapAnywhere);
    text->setTabChangesFocus(true);
    text->setFixedHeight(text->fontMetrics().lineSpacing() * kLinkLines
        + 2 * (text->frameWidth() + static_cast<int>(text->document()->documentMargin())));
    auto* caption = new QLabel(QtText(kTextShareLinkLabel, language), this);
    caption->setWordWrap(true);
    caption->setBuddy(text);

    auto* copy = new QPushButton(QtText(kTextCopyLink, language), this);
    copy->setObjectName(QStringLiteral("CopyLink"));
    auto* save = new QPushButton(QtText(kTextSaveQrPng, language), this);
    save->setObjectName(QStringLiteral("SaveQrPng"));
    save->setEnabled(m_code.has_value());
    connect(copy, &QPushButton::clicked, this, &ShareDialog::CopyLink);
    connect(save, &QPushButton::clicked, this, &ShareDialog::SaveQrPng);

    auto* image = new QLabel(this);
    image->setObjectName(QStringLiteral("ShareQr"));
    image->setAlignment(Qt::AlignCenter);
    if (m_code)
        image->setPixmap(QPixmap::fromImage(QImage::fromData(PngBytes(*m_code, kScreenScale))));
    else {
        image->setText(QtText(kTextQrTooLong, language));
        image->setWordWrap(true);
    }

    m_status->setObjectName(QStringLiteral("ShareStatus"));
    m_status->setWordWrap(true);
    auto* close = new QDialogButtonBox(QDialogButtonBox::Close, this);
    close->button(QDialogButtonBox::Close)->setText(QtText(kTextOk, language));
    connect(close, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addWidget(copy);
    buttons->addWidget(save);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(text);
    layout->addLayout(buttons);
    if (bare) {
        auto* note = new QLabel(QtText(kTextNoLinkAddress, language), this);
        note->setObjectName(QStringLiteral("ShareNote"));
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    layout->addWidget(image, 1);
    layout->addWidget(m_status);
    layout->addWidget(close);
    resize(560, sizeHint().height());
    copy->setFocus();
}

void ShareDialog::CopyLink()
{
    QApplication::clipboard()->setText(m_link);
    m_status->setText(QtText(kTextLinkCopied, m_language));
}

void ShareDialog::SaveQrPng()
{
    const QString path = m_prompts.GetSaveFileName(
        this, QDir(m_folder).filePath(m_name), QtText(kTextPngFilter, m_language));
    if (path.isEmpty())
        return;
    QSaveFile file(path);
    const QByteArray png = PngBytes(*m_code, kFileScale);
    if (!file.open(QIODevice::WriteOnly) || file.write(png) != png.size() || !file.commit()) {
        m_prompts.Inform(this, QMessageBox::Warning, kAppTitle,
            QtText(kTextQrNotSaved, m_language)
                .arg(QDir::toNativeSeparators(path), file.errorString()));
        return;
    }
    m_folder = QFileInfo(path).absolutePath();
    m_status->setText(QtText(kTextQrSaved, m_language).arg(QDir::toNativeSeparators(path)));
}
