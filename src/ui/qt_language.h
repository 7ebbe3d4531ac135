// Lets Qt's own texts (standard message box buttons, file dialogs, context
// menus) follow the program's language rather than the system's.
#pragma once

#include <cstdint>

void ApplyQtLanguage(std::uint8_t language);
