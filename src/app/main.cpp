#include "start_up.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zq614-gui"));
    QApplication::setDesktopFileName(QStringLiteral("zq614-gui"));
    return Main();
}
