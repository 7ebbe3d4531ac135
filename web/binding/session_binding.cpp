// The session's grid rules for the page: the page hands over the browser's
// keydown event and the cell, and does what the answer says, as the window
// does with its own key events.
#include "session_binding.h"

#include "core/document.h"
#include "session/caption.h"
#include "session/grid_entry.h"
#include "session/problem_report.h"
#include "session/save_first.h"

#include <emscripten/bind.h>

using emscripten::val;

namespace {

// One character: one code point of the Basic Multilingual Plane, as a
// keydown's key names a key that types it.
bool OneCharacter(const std::string& key)
{
    if (key.empty())
        return false;
    const auto lead = static_cast<unsigned char>(key[0]);
    const std::size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    return length < 4 && key.size() == length;
}

GridKeyPress KeyPressFrom(const val& event)
{
    GridKeyPress press;
    press.shift = event["shiftKey"].as<bool>();
    press.control = event["ctrlKey"].as<bool>();
    press.alt = event["altKey"].as<bool>() || event["metaKey"].as<bool>();
    const std::string key = event["key"].as<std::string>();
    static const struct {
        const char* name;
        GridKey key;
    } kNamed[] = {
        { "Enter", GridKey::kEnter },
        { "Escape", GridKey::kEscape },
        { "Tab", GridKey::kTab },
        { "ArrowUp", GridKey::kUp },
        { "ArrowDown", GridKey::kDown },
        { "ArrowLeft", GridKey::kLeft },
        { "ArrowRight", GridKey::kRight },
        { "Home", GridKey::kHome },
        { "End", GridKey::kEnd },
        { "PageUp", GridKey::kPageUp },
        { "PageDown", GridKey::kPageDown },
        { "ContextMenu", GridKey::kContextMenu },
        { "F10", GridKey::kF10 },
    };
    for (const auto& named : kNamed)
        if (key == named.name) {
            press.key = named.key;
            return press;
        }
    if (OneCharacter(key)) {
        press.key = GridKey::kCharacter;
        press.text = key;
    }
    return press;
}

const char* ActionName(GridAction action)
{
    switch (action) {
    case GridAction::kIgnore:
        return "ignore";
    case GridAction::kMove:
        return "move";
    case GridAction::kOpenEditor:
        return "openEditor";
    case GridAction::kMoveChannels:
        return "moveChannels";
    case GridAction::kContextMenu:
        return "contextMenu";
    case GridAction::kPassOn:
        break;
    }
    return "passOn";
}

const char* EditorActionName(EditorAction action)
{
    switch (action) {
    case EditorAction::kRefuse:
        return "refuse";
    case EditorAction::kCommitAndMoveOn:
        return "commitAndMoveOn";
    case EditorAction::kRevert:
        return "revert";
    case EditorAction::kCommitAndLeave:
        return "commitAndLeave";
    case EditorAction::kPassOn:
        break;
    }
    return "passOn";
}

val CellObject(GridCell cell)
{
    val object = val::object();
    object.set("row", cell.row);
    object.set("col", cell.col);
    return object;
}

val OutcomeObject(const GridOutcome& outcome)
{
    val object = CellObject(outcome.cell);
    object.set("action", std::string(ActionName(outcome.action)));
    object.set("extend", outcome.extend);
    if (outcome.typed)
        object.set("typed", *outcome.typed);
    object.set("step", outcome.step);
    return object;
}

// A keydown in the frequency editor holding `text` with `selected`
// characters selected.
std::string FrequencyEditorKeyAnswer(const val& event, const std::string& text, int selected)
{
    return EditorActionName(FrequencyEditorKey(KeyPressFrom(event), text, selected));
}

std::string ListEditorKeyAnswer(const val& event)
{
    return EditorActionName(ListEditorKey(KeyPressFrom(event)));
}

std::string FrequencyEditorTextAnswer(const std::string& text) { return FrequencyEditorText(text); }

const char* PromptName(RowsPrompt prompt)
{
    switch (prompt) {
    case RowsPrompt::kInform:
        return "inform";
    case RowsPrompt::kAsk:
        return "ask";
    case RowsPrompt::kNone:
        break;
    }
    return "none";
}

const char* ButtonName(RowsButton button) { return button == RowsButton::kOk ? "ok" : "cancel"; }

} // namespace

val RowsQuestionAnswer(const std::vector<CsvProblem>& problems, bool hasRows,
    const std::string& source, const std::string& nothing, const std::string& choice,
    Language language)
{
    const RowsQuestion question
        = CsvRowsQuestion(problems, hasRows, source, nothing, choice, language);
    val object = val::object();
    object.set("prompt", std::string(PromptName(question.prompt)));
    object.set("text", question.text);
    object.set("defaultButton", std::string(ButtonName(question.defaultButton)));
    object.set("escapeButton", std::string(ButtonName(question.escapeButton)));
    return object;
}

std::string DocumentCaption(const Document& document)
{
    return WindowCaption(document.Profile(), document.FileName());
}

val GridKeyAnswer(const Document& document, int row, int col, const val& event)
{
    return OutcomeObject(GridKeyOutcome(document, { row, col }, KeyPressFrom(event)));
}

val GridClickAnswer(const Document& document, int row, int col)
{
    return OutcomeObject(GridClickOutcome(document, { row, col }));
}

val NextCellAnswer(const Document& document, int row, int col)
{
    return CellObject(NextCell(document, { row, col }));
}

std::string CellEditorName(const Document& document, int row, int col)
{
    switch (EditorOf(document, { row, col })) {
    case CellEditor::kFrequency:
        return "frequency";
    case CellEditor::kList:
        return "list";
    case CellEditor::kNone:
        break;
    }
    return "none";
}

namespace {

// The save-first decision by the names the page's dialogs use.
std::string SaveFirstQuestionName(
    const std::string& command, bool differsFromSaved, bool hasUnsavedEdits)
{
    const SaveFirstCommand named = command == "new" ? SaveFirstCommand::kNew
        : command == "open"                         ? SaveFirstCommand::kOpen
                                                    : SaveFirstCommand::kClose;
    switch (SaveFirstQuestionFor(named, differsFromSaved, hasUnsavedEdits)) {
    case SaveFirstQuestion::kClearAll:
        return "clearAll";
    case SaveFirstQuestion::kSaveChanges:
        return "saveChanges";
    case SaveFirstQuestion::kNone:
        break;
    }
    return "none";
}

std::string SaveFirstStepName(const std::string& question, const std::string& answer)
{
    const SaveFirstQuestion asked = question == "clearAll" ? SaveFirstQuestion::kClearAll
        : question == "saveChanges"                        ? SaveFirstQuestion::kSaveChanges
                                                           : SaveFirstQuestion::kNone;
    const SaveFirstAnswer answered = answer == "ok" ? SaveFirstAnswer::kOk
        : answer == "yes"                           ? SaveFirstAnswer::kYes
        : answer == "no"                            ? SaveFirstAnswer::kNo
                                                    : SaveFirstAnswer::kCancel;
    switch (SaveFirstStepAfter(asked, answered)) {
    case SaveFirstStep::kGoOn:
        return "goOn";
    case SaveFirstStep::kSaveThenGoOn:
        return "saveThenGoOn";
    case SaveFirstStep::kStop:
        break;
    }
    return "stop";
}

} // namespace

EMSCRIPTEN_BINDINGS(zq614_session)
{
    emscripten::function("frequencyEditorKey", &FrequencyEditorKeyAnswer);
    emscripten::function("listEditorKey", &ListEditorKeyAnswer);
    emscripten::function("frequencyEditorText", &FrequencyEditorTextAnswer);
    emscripten::constant("maxFrequencyLength", kMaxFrequencyLength);
    emscripten::function("saveFirstQuestion", &SaveFirstQuestionName);
    emscripten::function("saveFirstStep", &SaveFirstStepName);
}
