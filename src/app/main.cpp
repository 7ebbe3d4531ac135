#include "gui_arguments.h"
#include "start_up.h"

#include <QApplication>

#include <cstdio>

namespace {

void Print(std::FILE* stream, const QString& text)
{
    std::fputs(text.toLocal8Bit().constData(), stream);
}

} // namespace

int main(int argc, char* argv[])
{
    // Help and the version are answered before a window could be opened,
    // also where there is no display to open it on.
    QStringList raw;
    for (int index = 1; index < argc; ++index)
        raw << QString::fromLocal8Bit(argv[index]);
    const GuiCommand early = ParseGuiArguments(raw);
    if (early.action == GuiCommand::Action::kHelp) {
        Print(stdout, GuiHelp());
        return 0;
    }
    if (early.action == GuiCommand::Action::kVersion) {
        Print(stdout, QStringLiteral("zq614-gui %1\n").arg(QStringLiteral(ZQ614_VERSION)));
        return 0;
    }

    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("zq614-gui"));
    QApplication::setDesktopFileName(QStringLiteral("zq614-gui"));
    const GuiCommand command = ParseGuiArguments(QApplication::arguments().mid(1));
    if (command.action != GuiCommand::Action::kRun) {
        Print(
            stderr, QStringLiteral("zq614-gui: %1\nTry 'zq614-gui --help'.\n").arg(command.error));
        return 2;
    }
    return Main(command.file);
}
