#include "compare_commands.h"

#include "differences_dialog.h"
#include "document_commands.h"
#include "edited_document.h"
#include "ui_text.h"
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
        ShowDifferences(file->image, QFileInfo(file->path).fileName(), DifferencesMode::kCompare);
}

void CompareCommands::CompareWithRadio(const MemoryImage& radio)
{
    ShowDifferences(radio, QtText(kTextColumnRadio, m_context.language), DifferencesMode::kCompare);
}

bool CompareCommands::ConfirmWrite(const MemoryImage& radio)
{
    return ShowDifferences(
               radio, QtText(kTextColumnRadio, m_context.language), DifferencesMode::kWritePreview)
        == QDialog::Accepted;
}

int CompareCommands::ShowDifferences(
    const MemoryImage& other, const QString& otherColumn, DifferencesMode mode)
{
    const Document& document = m_context.document.Get();
    DifferencesDialog dialog(
        CompareShown(document.Image(), other, document.Profile(), m_context.language),
        m_context.language, otherColumn, mode, &m_context.window);
    return m_context.prompts.RunDialog(dialog);
}
