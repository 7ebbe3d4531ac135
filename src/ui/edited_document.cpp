#include "edited_document.h"

void EditedDocument::Saved(const std::string& path)
{
    m_document.Saved(path);
    DocumentChanges changes;
    changes.document = true;
    Announce(changes);
}

void EditedDocument::ForgetHistory()
{
    m_document.ForgetHistory();
    Announce({});
}

void EditedDocument::Announce(const DocumentChanges& changes)
{
    if (changes.Any())
        emit Changed(changes);
    emit HistoryChanged();
}

QString WindowCaption(const Document& document)
{
    std::string name = document.FileName();
    if (!name.empty() && name.back() == '\\')
        name.pop_back();
    const Band& band = document.Profile().band;
    constexpr std::int64_t kTenHertzPerMegahertz = 100000;
    return QStringLiteral("%1[%2 - %3 MHz][FileName: %4]")
        .arg(QString::fromLatin1(document.Profile().modelName),
            QString::number(band.low.tenHertz / kTenHertzPerMegahertz),
            QString::number(band.high.tenHertz / kTenHertzPerMegahertz),
            QString::fromStdString(name));
}
