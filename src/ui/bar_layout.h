// The menus and the toolbar of the main window as a layout file describes
// them: tools (one per id, shared by every band that shows them) and bands
// (the menu bar, its menus and the toolbar) listing tools in order.
#pragma once

#include "core/language.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

struct BarTool {
    QString id;
    QString caption; // "&" marks the access key
    QString icon; // icon name of the desktop theme; may be empty
    QString shortcut; // key sequence in portable text ("Ctrl+N"); may be empty
    QString opensBand; // name of the menu band that the tool opens; may be empty
    bool checkable = false;
};

struct BarBand {
    enum class Kind { kMenuBar, kMenu, kToolBar };
    QString name;
    QString caption;
    Kind kind = Kind::kMenu;
    QStringList tools; // tool ids in order; kSeparator between groups
};

struct BarLayout {
    QList<BarTool> tools;
    QList<BarBand> bands;

    const BarTool* Tool(const QString& id) const;
    const BarBand* Band(const QString& name) const;
};

inline const QString kSeparator = QStringLiteral("-");
inline const QString kLanguageBand = QStringLiteral("mnuLanguage");

// Reads a layout. A layout is usable when it is well-formed, has one menu bar,
// every reference resolves without a menu opening itself, every tool of
// `requiredTools` stands in a band, and the band "mnuLanguage" holds the
// checkable tools "miLChinese" and "miLEnglish". Otherwise `error` says why.
std::optional<BarLayout> ParseBarLayout(
    const QByteArray& text, const QStringList& requiredTools, QString& error);

// "ToolC.tb3" for Chinese, "ToolE.tb3" for English.
QString BarLayoutFileName(Language language);

// The layout of `language` from its file in `folder`; the built-in copy when
// the file is missing or not usable (a warning names the file and the reason).
BarLayout LoadBarLayout(const QString& folder, Language language, const QStringList& requiredTools);
