#include "main_bar.h"

#include <QAction>
#include <QIcon>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QToolBar>

namespace {

// The desktop theme's icon of that name, or the program's own copy of it.
// Where the desktop names no theme, Qt's theme is hicolor, the freedesktop
// theme that every theme falls back to, which holds programs' own icons and
// no tools' icons: the program's own are taken without searching its many
// folders for each tool (which, without an icon cache, took longer than the
// rest of the bar).
QIcon ToolIcon(const QString& name)
{
    const QString theme = QIcon::themeName();
    const bool desktopTheme = !theme.isEmpty() && theme != QLatin1String("hicolor");
    const QIcon themed = desktopTheme ? QIcon::fromTheme(name) : QIcon();
    return themed.isNull() ? QIcon(QStringLiteral(":/toolbar/%1.png").arg(name)) : themed;
}

} // namespace

MainBar::MainBar(QMainWindow& window)
    : QObject(&window)
    , m_window(window)
{
}

void MainBar::Load(const BarLayout& layout, const QSet<QString>& handledTools)
{
    DiscardCurrentLayout();
    for (const BarTool& tool : layout.tools)
        m_tools.insert(tool.id, MakeTool(tool, handledTools));

    for (const BarBand& band : layout.bands) {
        if (band.kind == BarBand::Kind::kMenuBar) {
            AddTools(*m_window.menuBar(), layout, band);
        } else if (band.kind == BarBand::Kind::kToolBar) {
            auto* toolBar = new QToolBar(band.caption, &m_window);
            toolBar->setObjectName(band.name);
            toolBar->setToolButtonStyle(Qt::ToolButtonIconOnly);
            toolBar->setMovable(false);
            AddTools(*toolBar, layout, band);
            m_window.addToolBar(Qt::TopToolBarArea, toolBar);
            m_built.append(toolBar);
        }
    }
}

void MainBar::SetChecked(const QString& id, bool checked)
{
    if (QAction* tool = m_tools.value(id))
        tool->setChecked(checked);
}

QAction* MainBar::Tool(const QString& id) const { return m_tools.value(id); }

QAction* MainBar::MakeTool(const BarTool& tool, const QSet<QString>& handledTools)
{
    auto* action = new QAction(tool.caption, this);
    action->setObjectName(tool.id);
    action->setCheckable(tool.checkable);
    if (!tool.icon.isEmpty())
        action->setIcon(ToolIcon(tool.icon));
    if (!tool.shortcut.isEmpty())
        action->setShortcut(QKeySequence(tool.shortcut, QKeySequence::PortableText));
    action->setEnabled(!tool.opensBand.isEmpty() || handledTools.contains(tool.id));
    const QString id = tool.id;
    connect(action, &QAction::triggered, this, [this, id] { emit ToolClick(id); });
    m_built.append(action);
    return action;
}

QMenu* MainBar::MakeMenu(const BarLayout& layout, const BarBand& band)
{
    auto* menu = new QMenu(band.caption, &m_window);
    menu->setObjectName(band.name);
    AddTools(*menu, layout, band);
    m_built.append(menu);
    return menu;
}

void MainBar::AddTools(QWidget& target, const BarLayout& layout, const BarBand& band)
{
    for (const QString& id : band.tools) {
        if (id == kSeparator) {
            auto* separator = new QAction(this);
            separator->setSeparator(true);
            m_built.append(separator);
            target.addAction(separator);
            continue;
        }
        QAction* action = m_tools.value(id);
        const BarTool* tool = layout.Tool(id);
        if (!tool->opensBand.isEmpty() && !action->menu())
            action->setMenu(MakeMenu(layout, *layout.Band(tool->opensBand)));
        target.addAction(action);
    }
}

// The old bar goes with the next event-loop turn: a language tool rebuilds
// the bar from inside its own click.
void MainBar::DiscardCurrentLayout()
{
    m_window.menuBar()->clear();
    for (const QPointer<QObject>& object : std::as_const(m_built)) {
        if (auto* toolBar = qobject_cast<QToolBar*>(object.data()))
            m_window.removeToolBar(toolBar);
        if (object)
            object->deleteLater();
    }
    m_built.clear();
    m_tools.clear();
}
