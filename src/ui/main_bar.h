// The main window's menu bar and toolbars, built from a bar layout. Every
// click on a tool is reported with the tool's id, whichever band it sits in.
#pragma once

#include "bar_layout.h"

#include <QHash>
#include <QObject>
#include <QPointer>
#include <QSet>

class QAction;
class QMainWindow;
class QMenu;
class QToolBar;

class MainBar : public QObject {
    Q_OBJECT

public:
    explicit MainBar(QMainWindow& window);

    // Replaces the whole bar by `layout`. A tool that neither opens a menu nor
    // is in `handledTools` has no command behind it and is shown disabled.
    void Load(const BarLayout& layout, const QSet<QString>& handledTools);

    void SetChecked(const QString& id, bool checked);

    // The action of a tool of the current layout, or null.
    QAction* Tool(const QString& id) const;

signals:
    void ToolClick(const QString& id);

private:
    QAction* MakeTool(const BarTool& tool, const QSet<QString>& handledTools);
    QMenu* MakeMenu(const BarLayout& layout, const BarBand& band);
    // Adds the tools of `band` to a menu bar, a menu or a toolbar.
    void AddTools(QWidget& target, const BarLayout& layout, const BarBand& band);
    void DiscardCurrentLayout();

    QMainWindow& m_window;
    QHash<QString, QAction*> m_tools;
    QList<QPointer<QObject>> m_built; // actions, menus and toolbars of the current layout
};
