#include "gui_arguments.h"

GuiCommand ParseGuiArguments(const QStringList& arguments)
{
    GuiCommand command;
    for (const QString& argument : arguments) {
        if (argument == QLatin1String("--help") || argument == QLatin1String("-h"))
            return { GuiCommand::Action::kHelp, {}, {} };
        if (argument == QLatin1String("--version"))
            return { GuiCommand::Action::kVersion, {}, {} };
    }
    bool optionsEnd = false;
    for (const QString& argument : arguments) {
        if (!optionsEnd && argument == QLatin1String("--")) {
            optionsEnd = true;
        } else if (!optionsEnd && argument.startsWith(QLatin1Char('-'))) {
            return { GuiCommand::Action::kUsage, {},
                QStringLiteral("unknown option %1").arg(argument) };
        } else if (!command.file.isEmpty()) {
            return {
                GuiCommand::Action::kUsage, {},
                QStringLiteral("one data file at a time, not %1 and %2").arg(command.file, argument)
            };
        } else {
            command.file = argument;
        }
    }
    return command;
}

QString GuiHelp()
{
    return QStringLiteral(
        "Usage: zq614-gui [FILE.dat]\n"
        "Reads, edits and writes the channels and features of a ZQ-614 UHF radio in a\n"
        "window, over a serial port or in data files (.dat).\n\n"
        "  FILE.dat     open this data file at the start\n"
        "  --help       show this help\n"
        "  --version    show the version\n\n"
        "Qt's own options (such as -platform or -style) are accepted too. The\n"
        "command-line tool zq614 does the same without a window.\n");
}
