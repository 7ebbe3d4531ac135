// The window's comparisons: its document against a data file (File ▸ Compare
// with File...) or against what a read of the radio brought (Transfer ▸
// Compare with Radio), shown in the differences dialog, and the changes a
// write shown first makes to the radio. None changes the document, its
// history, its name or its saved state.
#pragma once

#include "command_context.h"
#include "core/memory_image.h"
#include "session/differences_view.h"

#include <optional>
#include <string>

class DocumentCommands;

class CompareCommands {
public:
    // The file is chosen and read as `documents` opens one.
    CompareCommands(const CommandContext& context, DocumentCommands& documents);

    // A file that cannot be read or is no data file gets Open's message.
    void CompareWithFile();
    // `radio`: the image a completed read of the radio left.
    void CompareWithRadio(const MemoryImage& radio);
    // `radio`: the radio's memory read before a write; true when the user
    // chose to write the changes shown.
    bool ConfirmWrite(const MemoryImage& radio);

private:
    // The dialog's result. The other side is the data file named
    // `otherFile`, or the radio.
    int ShowDifferences(const MemoryImage& other, const std::optional<std::string>& otherFile,
        DifferencesMode mode);

    CommandContext m_context;
    DocumentCommands& m_documents;
};
