// The session's grid rules (session/grid_entry.h) for the page: the events
// as the browser names them, the outcomes as plain JavaScript objects.
#pragma once

#include "session/grid_entry.h"

#include <emscripten/val.h>

#include <string>

class Document;

// A keydown on the grid with the current cell: { action, row, col, extend,
// typed?, step }; action is "passOn", "ignore", "move", "openEditor",
// "moveChannels" or "contextMenu".
emscripten::val GridKeyAnswer(
    const Document& document, int row, int col, const emscripten::val& event);
// A left click without Shift or Ctrl that ended on the cell.
emscripten::val GridClickAnswer(const Document& document, int row, int col);
// The cell after an editor's Enter: { row, col }.
emscripten::val NextCellAnswer(const Document& document, int row, int col);
// "none", "frequency" or "list".
std::string CellEditorName(const Document& document, int row, int col);
