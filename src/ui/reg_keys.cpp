#include "reg_keys.h"

#include <QSettings>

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

void StoreLanguage(std::uint8_t language)
{
    SetKeyValue(kLocalMachine, kLanguageKeyPath, kLanguageValueName, QString::number(language));
}
