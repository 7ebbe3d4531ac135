// Dialogs wide enough for their titles: a window manager shortens a title
// that does not fit the window's title bar ("About ZQ-614 R… SoftWare").
#pragma once

#include <QString>

class QLayout;
class QMessageBox;
class QSpacerItem;

// The width a window needs for its title bar to show `title` whole. The
// window manager draws the title in its own font; a bold form of the
// application's font, with room for the window's icon and buttons, errs on
// the wide side.
int TitleBarWidth(const QString& title);

// A spacer that keeps a window whose top layout is `layout` as wide as the
// title bar needs for `title`.
QSpacerItem* TitleSpacer(const QString& title, const QLayout& layout);

// Makes a message box at least as wide as its title bar needs.
void WidenForTitle(QMessageBox& box);
