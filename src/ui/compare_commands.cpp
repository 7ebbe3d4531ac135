#include "compare_commands.h"

#include "differences_dialog.h"
#include "document_commands.h"
#include "edited_document.h"
#include "user_prompts.h"

#include <QFileInfo>

CompareCommands::CompareCommands(const CommandContext& context, DocumentCommands& documents)
    : m_context(context)
    , m_documents(documents)
{
}

void CompareCommands::CompareWithFile()
{
    const std::optional<ChosenDataFile> file = m_documents.ChooseDataFile();
    if (file)
        ShowDifferences(
            file->image, QFileInfo(file->path).fileName().toStdString(), DifferencesMode::kCompare);
}

void CompareCommands::CompareWithRadio(const MemoryImage& radio)
{
    ShowDifferences(radio, std::nullopt, DifferencesMode::kCompare);
}

bool CompareCommands::ConfirmWrite(const MemoryImage& radio)
{
    return ShowDifferences(radio, std::nullopt, DifferencesMode::kWritePreview)
        == QDialog::Accepted;
}

int CompareCommands::ShowDifferences(
    const MemoryImage& other, const std::optional<std::string>& otherFile, DifferencesMode mode)
{
    const Document& document = m_context.document.Get();
    const Language language = m_context.language;
    DifferencesDialog dialog(
        ViewDifferences(CompareShown(document.Image(), other, document.Profile(), language),
            language, otherFile, mode),
        &m_context.window);
    return m_context.prompts.RunDialog(dialog);
}
