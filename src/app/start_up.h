// The start of a run of the window program.
#pragma once

#include <QString>

// Shows the main window in Chinese on port 1, opens `startFile` in it when
// one is given, and runs the program until the window closes. Needs a QApplication. Returns the
// program's exit code.
int Main(const QString& startFile = {});
