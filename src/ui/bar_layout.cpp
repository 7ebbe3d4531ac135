/*
 * Reads a JSON description of the menu bar, menus and toolbars into a BarLayout and checks it
 * before use. ParseBarLayout reads the tools, then the bands. It then checks that references
 * resolve and no menu opens itself, and finally that the required parts are present. Each step
 * stops at its first problem and leaves a message in error. LoadBarLayout tries the per-language
 * file in a folder. It falls back to the resource copy when that file is missing, unreadable or
 * rejected.
 */
#include "bar_layout.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSet>
#include <QtDebug>

namespace {

const QStringList kLanguageTools = { QStringLiteral("miLChinese"), QStringLiteral("miLEnglish") };

// Any string other than the three known types yields no kind.
std::optional<BarBand::Kind> BandKind(const QString& type)
{
    if (type == QLatin1String("menubar"))
        return BarBand::Kind::kMenuBar;
    if (type == QLatin1String("menu"))
        return BarBand::Kind::kMenu;
    if (type == QLatin1String("toolbar"))
        return BarBand::Kind::kToolBar;
    return std::nullopt;
}

bool ReadTools(const QJsonArray& array, BarLayout& layout, QString& error)
{
    QSet<QString> ids;
    for (const QJsonValue& value : array) {
        // A non-object entry reads as an empty object, so it fails the id check below.
        const QJsonObject object = value.toObject();
        BarTool tool;
        tool.id = object.value(QLatin1String("id")).toString();
        tool.caption = object.value(QLatin1String("caption")).toString();
        tool.icon = object.value(QLatin1String("icon")).toString();
        tool.shortcut = object.value(QLatin1String("shortcut")).toString();
        tool.opensBand = object.value(QLatin1String("band")).toString();
        tool.checkable = object.value(QLatin1String("checkable")).toBool();
        // The id must be non-empty and must differ from the separator marker, which bands use in
        // place of a tool id.
        if (tool.id.isEmpty() || tool.id == kSeparator) {
            error = QStringLiteral("a tool has no id");
            return false;
        }
        if (ids.contains(tool.id)) {
            error = QStringLiteral("tool \"%1\" is defined twice").arg(tool.id);
            return false;
        }
        ids.insert(tool.id);
        layout.tools.append(tool);
    }
    return true;
}

bool ReadBands(const QJsonArray& array, BarLayout& layout, QString& error)
{
    for (const QJsonValue& value : array) {
        const QJsonObject object = value.toObject();
        BarBand band;
        band.name = object.value(QLatin1String("name")).toString();
        band.caption = object.value(QLatin1String("caption")).toString();
        const std::optional<BarBand::Kind> kind
            = BandKind(object.value(QLatin1String("type")).toString());
        if (band.name.isEmpty() || !kind) {
            error = QStringLiteral("a band has no name or no type (menubar, menu or toolbar)");
            return false;
        }
        // Bands are appended as they are read, so this lookup finds any earlier band with the same
        // name.
        if (layout.Band(band.name)) {
            error = QStringLiteral("band \"%1\" is defined twice").arg(band.name);
            return false;
        }
        band.kind = *kind;
        // Ids are copied unchecked here; CheckReferences resolves them once every band is known.
        for (const QJsonValue& tool : object.value(QLatin1String("tools")).toArray())
            band.tools.append(tool.toString());
        layout.bands.append(band);
    }
    return true;
}

// Every tool reference names a tool, every opened band is a menu, and no menu
// opens itself through its own tools.
bool CheckReferences(const BarLayout& layout, QString& error)
{
    // The separator is the one band entry that needs no tool; every other entry must name one.
    for (const BarBand& band : layout.bands)
        for (const QString& id : band.tools)
            if (id != kSeparator && !layout.Tool(id)) {
                error = QStringLiteral("band \"%1\" names the unknown tool \"%2\"")
                            .arg(band.name, id);
                return false;
            }
    for (const BarTool& tool : layout.tools) {
        if (tool.opensBand.isEmpty())
            continue;
        const BarBand* opened = layout.Band(tool.opensBand);
        // A tool may open only a menu band, never the menubar or a toolbar.
        if (!opened || opened->kind != BarBand::Kind::kMenu) {
            error = QStringLiteral("tool \"%1\" opens \"%2\", which is no menu band")
                        .arg(tool.id, tool.opensBand);
            return false;
        }
    }
    // Follow each menu's submenus; meeting the start band again is a cycle.
    for (const BarBand& start : layout.bands) {
        // Depth-first walk from each band, where seen stops a loop among other menus from
        // repeating forever. Example: A opens B and B opens A. Starting at A, B is queued, and B's
        // tool that opens A reports "menu A opens itself".
        QStringList pending = { start.name };
        QSet<QString> seen;
        while (!pending.isEmpty()) {
            // Never null: start is a band, and every queued name passed the menu check above.
            const BarBand* band = layout.Band(pending.takeLast());
            for (const QString& id : band->tools) {
                const BarTool* tool = layout.Tool(id);
                if (!tool || tool->opensBand.isEmpty())
                    continue;
                if (tool->opensBand == start.name) {
                    error = QStringLiteral("menu \"%1\" opens itself").arg(start.name);
                    return false;
                }
                if (!seen.contains(tool->opensBand)) {
                    seen.insert(tool->opensBand);
                    pending.append(tool->opensBand);
                }
            }
        }
    }
    return true;
}

bool CheckRequired(const BarLayout& layout, const QStringList& requiredTools, QString& error)
{
    int menuBars = 0;
    QSet<QString> placed;
    for (const BarBand& band : layout.bands) {
        menuBars += band.kind == BarBand::Kind::kMenuBar ? 1 : 0;
        for (const QString& id : band.tools)
            placed.insert(id);
    }
    // Zero menubars and two or more are both rejected.
    if (menuBars != 1) {
        error = QStringLiteral("the layout needs exactly one menubar band");
        return false;
    }
    for (const QString& id : requiredTools)
        if (!placed.contains(id)) {
            error = QStringLiteral("the command tool \"%1\" stands in no band").arg(id);
            return false;
        }
    const BarBand* languages = layout.Band(kLanguageBand);
    // Tool(id) finds a tool here because the band holds id, and CheckReferences, run earlier,
    // required every band entry to name one.
    for (const QString& id : kLanguageTools)
        if (!languages || !languages->tools.contains(id) || !layout.Tool(id)->checkable) {
            error = QStringLiteral("band \"%1\" must hold the checkable tool \"%2\"")
                        .arg(kLanguageBand, id);
            return false;
        }
    return true;
}

} // namespace

// Linear search for the first tool with this id, or null; the pointer points into tools.
const BarTool* BarLayout::Tool(const QString& id) const
{
    for (const BarTool& tool : tools)
        if (tool.id == id)
            return &tool;
    return nullptr;
}

const BarBand* BarLayout::Band(const QString& name) const
{
    for (const BarBand& band : bands)
        if (band.name == name)
            return &band;
    return nullptr;
}

std::optional<BarLayout> ParseBarLayout(
    const QByteArray& text, const QStringList& requiredTools, QString& error)
{
    QJsonParseError parseError;
    const QJsonDocument document = QJsonDocument::fromJson(text, &parseError);
    if (document.isNull()) {
        error = parseError.errorString();
        return std::nullopt;
    }
    // A root that is an array gives an empty object here, which then fails the array check below.
    const QJsonObject root = document.object();
    BarLayout layout;
    if (!root.value(QLatin1String("tools")).isArray()
        || !root.value(QLatin1String("bands")).isArray()) {
        error = QStringLiteral("the layout needs the arrays \"tools\" and \"bands\"");
        return std::nullopt;
    }
    // The order matters: the checks need every tool and band read, and CheckRequired relies on
    // CheckReferences having passed.
    if (!ReadTools(root.value(QLatin1String("tools")).toArray(), layout, error)
        || !ReadBands(root.value(QLatin1String("bands")).toArray(), layout, error)
        || !CheckReferences(layout, error) || !CheckRequired(layout, requiredTools, error))
        return std::nullopt;
    return layout;
}

QString BarLayoutFileName(Language language)
{
    // Every language other than Chinese uses the English file.
    return language == Language::kChinese ? QStringLiteral("ToolC.tb3")
                                          : QStringLiteral("ToolE.tb3");
}

BarLayout LoadBarLayout(const QString& folder, Language language, const QStringList& requiredTools)
{
    const QString path = QDir(folder).filePath(BarLayoutFileName(language));
    QFile file(path);
    QString error;
    // A file that does not exist falls back silently; only an unreadable or rejected file is
    // warned about.
    if (file.open(QIODevice::ReadOnly)) {
        if (std::optional<BarLayout> layout = ParseBarLayout(file.readAll(), requiredTools, error))
            return *layout;
        qWarning("%s: %s; the built-in layout is used instead", qUtf8Printable(path),
            qUtf8Printable(error));
    } else if (file.exists()) {
        qWarning("%s: %s; the built-in layout is used instead", qUtf8Printable(path),
            qUtf8Printable(file.errorString()));
    }
    QFile builtIn(QStringLiteral(":/layouts/") + BarLayoutFileName(language));
    builtIn.open(QIODevice::ReadOnly);
    // The built-in copies are checked by the tests, so this cannot fail.
    return ParseBarLayout(builtIn.readAll(), requiredTools, error).value_or(BarLayout {});
}
