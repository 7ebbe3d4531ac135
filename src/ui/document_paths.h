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

// What printing calls the document `document` (its name or path): the print
// job takes its file name, and printing to a file proposes a PDF of the same
// base name beside the document's file, or in the user's documents folder
// (the home folder when there is none) while it has no file of its own.
struct PrintNames {
    QString jobName;
    QString pdfPath;
};
PrintNames DocumentPrintNames(const std::string& document, bool hasOwnFile);
