#include "share_commands.h"

#include "document_commands.h"
#include "document_link.h"
#include "edited_document.h"
#include "files/data_file.h"
#include "files/share_link.h"
#include "reg_keys.h"
#include "share_dialog.h"
#include "text_entry_dialog.h"
#include "ui_text.h"
#include "user_prompts.h"

#include <QFileInfo>

namespace {

const QString kErrorTitle = QStringLiteral("Error");

} // namespace

ShareCommands::ShareCommands(const CommandContext& context, DocumentCommands& documents)
    : m_context(context)
    , m_documents(documents)
{
}

void ShareCommands::Share()
{
    const Document& document = m_context.document.Get();
    const QString link = QString::fromStdString(DocumentLink(document));
    const QString name = QFileInfo(QString::fromStdString(document.FileName())).completeBaseName()
        + QStringLiteral(".png");
    ShareDialog dialog(link, StoredLinkAddress().trimmed().isEmpty(), m_context.language,
        m_context.prompts, m_context.lastFolder, name, &m_context.window);
    m_context.prompts.RunDialog(dialog);
}

void ShareCommands::OpenLink()
{
    if (!m_documents.MayOpen())
        return;
    TextEntryDialog dialog(QStringLiteral("dlgOpenLink"),
        QtText(kTextOpenLinkTitle, m_context.language),
        QtText(kTextOpenLinkLabel, m_context.language), QString(), m_context.language,
        &m_context.window);
    if (m_context.prompts.RunDialog(dialog) != QDialog::Accepted)
        return;
    const Result<Bytes> bytes = DataFileOfLink(dialog.Text().toStdString());
    const std::optional<MemoryImage> image
        = bytes ? AcceptDataFile(bytes.Value()) : std::optional<MemoryImage>();
    if (!image) {
        const Error error = bytes ? Error { ErrorCode::kNotDataFile, {} } : bytes.Failure();
        m_context.prompts.Inform(&m_context.window, QMessageBox::Critical, kErrorTitle,
            QString::fromStdString(ErrorText(error, m_context.language)));
        return;
    }
    m_context.document.Edit([&](Document& document) { return document.OpenShared(*image); });
}

void ShareCommands::SetLinkAddress()
{
    TextEntryDialog dialog(QStringLiteral("dlgLinkAddress"),
        QtText(kTextLinkAddressTitle, m_context.language),
        QtText(kTextLinkAddressLabel, m_context.language), StoredLinkAddress(), m_context.language,
        &m_context.window);
    if (m_context.prompts.RunDialog(dialog) != QDialog::Accepted)
        return;
    const QString address = dialog.Text();
    if (!IsLinkAddress(address)) {
        m_context.prompts.Inform(&m_context.window, QMessageBox::Warning, kAppTitle,
            QtText(kTextLinkAddressRefused, m_context.language).arg(address));
        return;
    }
    StoreLinkAddress(address);
}
