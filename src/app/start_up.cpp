#include "start_up.h"

#include "core/app_state.h"
#include "ui/frm_main.h"
#include "ui/link_dialogs.h"
#include "ui/qt_language.h"
#include "ui/user_prompts.h"

#include <QApplication>
#include <QIcon>

int Main(const QString& startFile)
{
    gbytLanguage = kChinese;
    gbytCommPort = 1;
    InitBand();
    QApplication::setWindowIcon(QIcon(QStringLiteral(":/icons/zq614.png")));
    ApplyQtLanguage(gbytLanguage);

    DesktopPrompts prompts;
    SerialLinkDialogs link;
    frmMain window(prompts, link);
    window.show();
    if (!startFile.isEmpty())
        window.OpenAtStart(startFile);
    return QApplication::exec();
}
