// Paths of the files the main window reads and writes.
#pragma once

#include <QString>

#include <string>

// A path as the system's file functions take it.
std::string FileSystemName(const QString& path);

// The name a save dialog proposes for an export of the document `document`
// (its name or path): its base name with `suffix` ("csv", "pdf") in `folder`.
QString ProposedExportPath(
    const QString& folder, const std::string& document, const QString& suffix);
