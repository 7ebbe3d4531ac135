// Serial ports and the clone session need a Qt application object; the
// verbs that use them make one when there is none yet.
#pragma once

#include <QCoreApplication>

#include <memory>

// A new application object, or none when one exists already.
std::unique_ptr<QCoreApplication> EnsureQtApplication();
