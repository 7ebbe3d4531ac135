// The start of a run of the window program.
#pragma once

#include <QString>

// Sets the state every run starts with (Chinese, port 1, the band limits),
// shows the main window, opens `startFile` in it when one is given, and runs
// the program until the window closes. Needs a QApplication. Returns the
// program's exit code.
int Main(const QString& startFile = {});
