// The window's share commands: File > Share... shows the document's link and
// its QR code; File > Open Link... opens the programming a pasted link holds
// as a new document, asking first as Open does; Setup > Link Address... sets
// the address of the browser edition that links open.
#pragma once

#include "command_context.h"

class DocumentCommands;

class ShareCommands {
public:
    ShareCommands(const CommandContext& context, DocumentCommands& documents);

    void Share();
    // A link that holds no programming is refused with its reason, and the
    // document stays as it was.
    void OpenLink();
    void SetLinkAddress();

private:
    CommandContext m_context;
    DocumentCommands& m_documents;
};
