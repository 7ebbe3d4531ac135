#include "start_up.h"

#include "ui/link_dialogs.h"
#include "ui/main_window.h"
#include "ui/qt_language.h"
#include "ui/user_prompts.h"

#include <QApplication>
#include <QIcon>

namespace {

constexpr Language kStartLanguage = Language::kChinese;
constexpr int kStartPort = 1;

} // namespace

int Main(const QString& startFile)
{
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zq614.png")));
    ApplyQtLanguage(kStartLanguage);

    DesktopPrompts prompts;
    SerialLinkDialogs link;
    MainWindow window(prompts, link, kStartLanguage, kStartPort);
    window.show();
    if (!startFile.isEmpty())
        window.OpenAtStart(startFile);
    return QApplication::exec();
}
