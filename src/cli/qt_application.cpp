#include "qt_application.h"

std::unique_ptr<QCoreApplication> EnsureQtApplication()
{
    if (QCoreApplication::instance())
        return nullptr;
    static int argc = 1;
    static char name[] = "zq614";
    static char* argv[] = { name, nullptr };
    return std::make_unique<QCoreApplication>(argc, argv);
}
