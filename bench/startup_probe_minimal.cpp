// The least a Qt program can do to show a table: an empty 17 x 9 table in a
// window, ending as soon as it is shown.
#include "startup_probe.h"

#include <QApplication>
#include <QTableWidget>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    const StartupProbe probe(application);
    QTableWidget table(17, 9);
    table.resize(805, 608);
    table.show();
    return QApplication::exec();
}
