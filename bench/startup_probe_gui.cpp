// zq614-gui as it starts, ending as soon as its main window is shown.
#include "app/start_up.h"
#include "startup_probe.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zq614-gui"));
    const StartupProbe probe(application);
    return Main();
}
