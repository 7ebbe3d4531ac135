// A dialog of fixed size with a title and a close button, without minimise
// and maximise buttons.
#pragma once

#include <Qt>

constexpr Qt::WindowFlags kFixedDialogFlags = Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint
    | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint;
