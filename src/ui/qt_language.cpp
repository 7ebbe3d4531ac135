#include "qt_language.h"

#include "core/app_state.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QPointer>
#include <QTranslator>

void ApplyQtLanguage(std::uint8_t language)
{
    static QPointer<QTranslator> chinese; // owned by the application
    if (language == kChinese && !chinese) {
        auto* translator = new QTranslator(QCoreApplication::instance());
        // Without Qt's translations installed, Qt's texts stay English.
        if (translator->load(
                QStringLiteral("qtbase_zh_CN"), QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
            QCoreApplication::installTranslator(translator);
        chinese = translator;
    } else if (language != kChinese && chinese) {
        delete chinese; // a deleted translator removes itself
    }
}
