// The command line of zq614-gui: a data file to open, or a request for help
// or the version. Qt's own options (-platform, -style, ...) are taken out by
// QApplication before the rest is read.
#pragma once

#include <QString>
#include <QStringList>

struct GuiCommand {
    enum class Action {
        kRun, // open the window, with `file` when one is given
        kHelp,
        kVersion,
        kUsage, // `error` says what was wrong
    };
    Action action = Action::kRun;
    QString file;
    QString error;
};

// Reads `arguments` (without the program's name). --help, -h and --version
// win over everything else, so that they need no window: they may be read
// before Qt has taken its own options out.
GuiCommand ParseGuiArguments(const QStringList& arguments);

// The text of --help.
QString GuiHelp();
