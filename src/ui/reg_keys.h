// Stores the language at exit where other programs look for it: the registry
// value "language" under HKEY_LOCAL_MACHINE\SoftWare\s\ZQ-614 on Windows, and
// the same key path and value name in the user's settings file of this
// program elsewhere (~/.config/zq614/zq614.conf on Linux). The program's own
// choices are kept in the user's settings of this program on every system.
#pragma once

#include "core/language.h"

#include <QString>

inline const QString kLocalMachine = QStringLiteral("HKEY_LOCAL_MACHINE");
inline const QString kLanguageKeyPath = QStringLiteral("SoftWare\\s\\ZQ-614");
inline const QString kLanguageValueName = QStringLiteral("language");

// Creates or opens `keyPath` under `rootKey` and sets the string value
// `valueName` to `text`. Returns true when the value was set. Outside Windows
// the root key has no counterpart: the value goes to the user's settings file.
bool SetKeyValue(
    const QString& rootKey, const QString& keyPath, const QString& valueName, const QString& text);

// Stores the language index ("0" or "1"); a failure is silent.
void StoreLanguage(Language language);

// Whether transfers are verified ("Verify transfers"): on until the user
// turns it off. A failure to store is silent.
bool StoredVerifyTransfers();
void StoreVerifyTransfers(bool verify);

// Whether a write shows its changes first ("Show changes before writing"):
// on until the user turns it off. A failure to store is silent.
bool StoredShowChangesFirst();
void StoreShowChangesFirst(bool show);

// Whether the grid marks the cells changed since the document was opened,
// read, saved or written ("Mark changes"): on until the user turns it off.
// A failure to store is silent.
bool StoredMarkChanges();
void StoreMarkChanges(bool mark);

// The address of the browser edition that share links open ("Link Address"):
// the build's page address until the user sets one; empty for the bare form.
// A failure to store is silent.
QString StoredLinkAddress();
void StoreLinkAddress(const QString& address);
