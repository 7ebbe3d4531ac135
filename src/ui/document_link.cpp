#include "document_link.h"

#include "core/document.h"
#include "files/data_file.h"
#include "files/share_link.h"
#include "reg_keys.h"

#include <QUrl>

std::string DocumentLink(const Document& document)
{
    return MakeShareLink(
        EncodeDataFile(document.Image()), StoredLinkAddress().trimmed().toStdString());
}

bool IsLinkAddress(const QString& address)
{
    if (address.isEmpty())
        return true;
    const QUrl url(address, QUrl::StrictMode);
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        && !url.host().isEmpty();
}
