#include "document_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

std::string FileSystemName(const QString& path)
{
    return QFile::encodeName(QDir::toNativeSeparators(path)).toStdString();
}

QString ProposedExportPath(
    const QString& folder, const std::string& document, const QString& suffix)
{
    const QString base = QFileInfo(QString::fromStdString(document)).completeBaseName();
    return QDir(folder).filePath(base + QLatin1Char('.') + suffix);
}

PrintNames DocumentPrintNames(const std::string& document, bool hasOwnFile)
{
    const QFileInfo file(QString::fromStdString(document));
    QString folder = file.absolutePath();
    if (!hasOwnFile) {
        folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
        if (folder.isEmpty() || !QFileInfo(folder).isDir())
            folder = QDir::homePath();
    }
    return { file.fileName(),
        QDir::toNativeSeparators(QDir(folder).filePath(file.completeBaseName() + ".pdf")) };
}
