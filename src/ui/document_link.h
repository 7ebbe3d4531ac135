// The link that shares the document's programming, made from the image as
// shown (what Save writes) and the stored link address, and the addresses
// that Setup > Link Address takes.
#pragma once

#include <QString>

#include <string>

class Document;

std::string DocumentLink(const Document& document);

// Empty (the bare form) or an http or https address with a host; a
// fragment of its own is dropped when a link is made.
bool IsLinkAddress(const QString& address);
