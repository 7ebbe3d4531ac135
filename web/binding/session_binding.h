// The session's grid rules (session/grid_entry.h) for the page: the events
// as the browser names them, the outcomes as plain JavaScript objects.
#pragma once

#include "core/language.h"
#include "files/csv_problem.h"
#include "session/grid_entry.h"

#include <emscripten/val.h>

#include <string>
#include <vector>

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

// What to show before rows go in (session/problem_report.h): { prompt, text,
// defaultButton, escapeButton }; prompt is "none", "inform" or "ask", a
// button "ok" or "cancel".
emscripten::val RowsQuestionAnswer(const std::vector<CsvProblem>& problems, bool hasRows,
    const std::string& source, const std::string& nothing, const std::string& choice,
    Language language);
// The page's title and caption (session/caption.h).
std::string DocumentCaption(const Document& document);
