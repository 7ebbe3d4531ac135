#include "reg_keys.h"

#include <QSettings>

namespace {

const QString kVerifyTransfersKey = QStringLiteral("Transfers/verify");
const QString kShowChangesFirstKey = QStringLiteral("Transfers/showChangesFirst");
const QString kMarkChangesKey = QStringLiteral("Grid/markChanges");
const QString kLinkAddressKey = QStringLiteral("Share/linkAddress");

// The user's settings of this program (the registry under HKEY_CURRENT_USER
// on Windows, ~/.config/zq614/zq614.conf on Linux).
QSettings UserSettings()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zq614"),
        QStringLiteral("zq614"));
}

} // namespace

bool SetKeyValue(
    const QString& rootKey, const QString& keyPath, const QString& valueName, const QString& text)
{
#ifdef Q_OS_WIN
    QSettings settings(rootKey + QLatin1Char('\\') + keyPath, QSettings::NativeFormat);
    settings.setValue(valueName, text);
#else
    Q_UNUSED(rootKey);
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("zq614"),
        QStringLiteral("zq614"));
    QString key = keyPath;
    key.replace(QLatin1Char('\\'), QLatin1Char('/'));
    settings.setValue(key + QLatin1Char('/') + valueName, text);
#endif
    settings.sync();
    return settings.status() == QSettings::NoError;
}

void StoreLanguage(Language language)
{
    const int index = language == Language::kChinese ? 1 : 0;
    SetKeyValue(kLocalMachine, kLanguageKeyPath, kLanguageValueName, QString::number(index));
}

bool StoredVerifyTransfers() { return UserSettings().value(kVerifyTransfersKey, true).toBool(); }

void StoreVerifyTransfers(bool verify) { UserSettings().setValue(kVerifyTransfersKey, verify); }

bool StoredShowChangesFirst() { return UserSettings().value(kShowChangesFirstKey, true).toBool(); }

void StoreShowChangesFirst(bool show) { UserSettings().setValue(kShowChangesFirstKey, show); }

bool StoredMarkChanges() { return UserSettings().value(kMarkChangesKey, true).toBool(); }

void StoreMarkChanges(bool mark) { UserSettings().setValue(kMarkChangesKey, mark); }

QString StoredLinkAddress()
{
    return UserSettings().value(kLinkAddressKey, QString::fromUtf8(ZQ614_PAGE_URL)).toString();
}

void StoreLinkAddress(const QString& address) { UserSettings().setValue(kLinkAddressKey, address); }
