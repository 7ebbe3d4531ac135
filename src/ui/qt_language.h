// Lets Qt's own texts (standard message box buttons, file dialogs, context
// menus) follow the window's language rather than the system's.
#pragma once

#include "core/language.h"

void ApplyQtLanguage(Language language);
