#include "document_paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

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
