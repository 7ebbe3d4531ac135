#include "grid_entry.h"

#include <algorithm>

namespace {

constexpr int kRxColumn = 1;
constexpr int kTxColumn = 2;
constexpr int kEncodeColumn = 4;

int ChannelCount(const Document& document) { return document.Profile().channelCount; }

GridOutcome Outcome(GridAction action, GridCell cell = {}, bool extend = false)
{
    GridOutcome outcome;
    outcome.action = action;
    outcome.cell = cell;
    outcome.extend = extend;
    return outcome;
}

// The cell becomes current and its editor opens; a cell without an editor
// only becomes current.
GridOutcome Open(const Document& document, GridCell cell)
{
    return Outcome(
        EditorOf(document, cell) == CellEditor::kNone ? GridAction::kMove : GridAction::kOpenEditor,
        cell);
}

bool Typing(const GridKeyPress& key)
{
    return key.key == GridKey::kCharacter && !key.control && !key.alt;
}

// Arrows, Home, End and the page keys: the cell they go to.
std::optional<GridCell> MoveTarget(const Document& document, GridCell at, const GridKeyPress& key)
{
    const int last = ChannelCount(document);
    GridCell to = at;
    switch (key.key) {
    case GridKey::kUp:
        --to.row;
        break;
    case GridKey::kDown:
        ++to.row;
        break;
    case GridKey::kLeft:
        --to.col;
        break;
    case GridKey::kRight:
        ++to.col;
        break;
    case GridKey::kHome:
        to = { key.control ? 1 : at.row, kRxColumn };
        break;
    case GridKey::kEnd:
        to = { key.control ? last : at.row, kGridColumns };
        break;
    case GridKey::kPageUp:
        to.row = 1;
        break;
    case GridKey::kPageDown:
        to.row = last;
        break;
    default:
        return std::nullopt;
    }
    to.row = std::clamp(to.row, 1, last);
    to.col = std::clamp(to.col, kRxColumn, kGridColumns);
    return to;
}

} // namespace

bool operator==(const GridCell& left, const GridCell& right)
{
    return left.row == right.row && left.col == right.col;
}

bool operator!=(const GridCell& left, const GridCell& right) { return !(left == right); }

ChannelField FieldOfColumn(int col) { return static_cast<ChannelField>(col - 1); }

bool IsFrequencyColumn(int col) { return col == kRxColumn || col == kTxColumn; }

bool ChannelProgrammed(const Document& document, int row)
{
    return row >= 1 && row <= ChannelCount(document) && document.ChannelAt(row).Programmed();
}

CellEditor EditorOf(const Document& document, GridCell cell)
{
    if (cell.row < 1 || cell.row > ChannelCount(document) || cell.col < kRxColumn
        || cell.col > kGridColumns)
        return CellEditor::kNone;
    if (IsFrequencyColumn(cell.col))
        return CellEditor::kFrequency;
    return ShownItem(document.ChannelAt(cell.row), FieldOfColumn(cell.col)) ? CellEditor::kList
                                                                            : CellEditor::kNone;
}

GridOutcome GridKeyOutcome(const Document& document, GridCell current, const GridKeyPress& key)
{
    const bool programmed = ChannelProgrammed(document, current.row);
    if (key.key == GridKey::kEnter) {
        if (current.col <= kTxColumn)
            return Outcome(GridAction::kMove, NextCell(document, current));
        if (programmed)
            return Outcome(EditorOf(document, current) == CellEditor::kNone
                    ? GridAction::kIgnore
                    : GridAction::kOpenEditor,
                current);
        return Outcome(GridAction::kMove, { current.row, kRxColumn });
    }
    if (Typing(key)) {
        if (!IsFrequencyCharacter(key.text) || current.col > kTxColumn)
            return Outcome(GridAction::kIgnore);
        // Typing on an empty channel's Tx Freq goes to its Rx Freq, as a
        // click would.
        GridOutcome outcome = Outcome(GridAction::kOpenEditor,
            { current.row, current.col == kTxColumn && !programmed ? kRxColumn : current.col });
        outcome.typed = key.text;
        return outcome;
    }
    if (key.alt && (key.key == GridKey::kUp || key.key == GridKey::kDown)) {
        GridOutcome outcome = Outcome(GridAction::kMoveChannels);
        outcome.step = key.key == GridKey::kUp ? -1 : 1;
        return outcome;
    }
    if (const std::optional<GridCell> target = MoveTarget(document, current, key))
        return Outcome(GridAction::kMove, *target, key.shift);
    if (key.key == GridKey::kContextMenu || (key.key == GridKey::kF10 && key.shift))
        return Outcome(GridAction::kContextMenu, current);
    return Outcome(GridAction::kPassOn);
}

GridOutcome GridClickOutcome(const Document& document, GridCell clicked)
{
    if (clicked.col < kRxColumn || clicked.col > kGridColumns)
        return Outcome(GridAction::kPassOn);
    const int row = clicked.row;
    if (!ChannelProgrammed(document, row))
        return Open(document, { row, kRxColumn });
    if (clicked.col == kEncodeColumn && !document.ChannelAt(row).tx)
        return Open(document, { row, kTxColumn });
    return Open(document, clicked);
}

GridCell NextCell(const Document& document, GridCell cell)
{
    if (cell.col < kGridColumns)
        return { cell.row, cell.col + 1 };
    return { cell.row % ChannelCount(document) + 1, kRxColumn };
}

bool IsFrequencyCharacter(std::string_view text)
{
    return text.size() == 1 && ((text[0] >= '0' && text[0] <= '9') || text[0] == '.');
}

std::string FrequencyEditorText(std::string_view text)
{
    std::string kept;
    for (char character : text) {
        if (kept.size() == static_cast<std::size_t>(kMaxFrequencyLength))
            break;
        if (IsFrequencyCharacter(std::string_view(&character, 1)))
            kept += character;
    }
    return kept;
}

EditorAction FrequencyEditorKey(const GridKeyPress& key, std::string_view text, int selected)
{
    switch (key.key) {
    case GridKey::kEnter:
        return EditorAction::kCommitAndMoveOn;
    case GridKey::kEscape:
        return EditorAction::kRevert;
    case GridKey::kTab:
        return EditorAction::kCommitAndLeave;
    default:
        break;
    }
    if (!Typing(key))
        return EditorAction::kPassOn;
    if (!IsFrequencyCharacter(key.text))
        return EditorAction::kRefuse;
    const int kept
        = static_cast<int>(text.size()) - std::clamp(selected, 0, static_cast<int>(text.size()));
    return kept >= kMaxFrequencyLength ? EditorAction::kRefuse : EditorAction::kPassOn;
}

EditorAction ListEditorKey(const GridKeyPress& key)
{
    switch (key.key) {
    case GridKey::kEnter:
        return EditorAction::kCommitAndMoveOn;
    case GridKey::kEscape:
        return EditorAction::kRefuse;
    case GridKey::kTab:
        return EditorAction::kCommitAndLeave;
    default:
        return EditorAction::kPassOn;
    }
}
