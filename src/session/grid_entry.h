// The channel grid's navigation and entry rules, shared by the window and
// the page: a key or a click, with the cell that is current, gives where the
// cursor goes and whether an editor opens with what text; a key in an open
// editor gives what the editor does with it. Pure functions over the
// Document: whether a channel is programmed and what a cell shows come from
// the Document, never from a view's text.
//
//   click          an empty channel is edited from Rx Freq, Enc. of a channel
//                  without Tx Freq from Tx Freq; the cell's editor opens (the
//                  channel number column opens none)
//   Enter          Rx/Tx Freq: one cell right; the lists: their editor opens
//                  on a programmed channel, an empty channel goes to Rx Freq
//   0-9 .          on Rx/Tx Freq: the frequency editor opens with that
//                  character (an empty channel's Tx Freq goes to Rx Freq);
//                  elsewhere, like any other character, nothing
//   arrows, Home, End, Page Up/Down (Ctrl: the grid's corners)  move the
//                  cursor, Shift extends the selection
//   Alt+Up/Down    move the selected channels
//   context menu key, Shift+F10  the context menu
//   editor Enter   commit; the next cell (NextCell) becomes current
//   editor Escape  the frequency editor takes back the text it opened with;
//                  the list ignores it
//   editor Tab     commit, the focus goes on (Shift+Tab: back to the grid)
//   editor keys    the frequency editor takes only 0-9 and "." and at most
//                  9 characters: the 10th is refused
//
// Cells are counted as the window counts them: channels 1 to the profile's
// channel count, columns 1-8 (Rx Freq to BCL; column n is field n - 1);
// column 0 is the channel number.
#pragma once

#include "core/channel_edits.h"
#include "core/document.h"

#include <optional>
#include <string>
#include <string_view>

struct GridCell {
    int row = 1;
    int col = 1;
};
bool operator==(const GridCell& left, const GridCell& right);
bool operator!=(const GridCell& left, const GridCell& right);

constexpr int kGridColumns = kChannelFieldCount;
// The frequency editor's longest text: "439.12500".
constexpr int kMaxFrequencyLength = 9;

// The keys the grid and its editors tell apart; kCharacter types `text`.
enum class GridKey {
    kOther,
    kCharacter,
    kEnter,
    kEscape,
    kTab,
    kUp,
    kDown,
    kLeft,
    kRight,
    kHome,
    kEnd,
    kPageUp,
    kPageDown,
    kContextMenu,
    kF10,
};

struct GridKeyPress {
    GridKey key = GridKey::kOther;
    std::string text; // the character a kCharacter key types (UTF-8)
    bool shift = false;
    bool control = false;
    bool alt = false; // Alt, or Meta (Command), for a character
};

enum class GridAction {
    kPassOn, // not the grid's rule: the view's own (Tab leaves the grid)
    kIgnore, // used up: nothing happens (a character that types nothing here)
    kMove, // `cell` becomes current; with `extend` the selection grows to it
    kOpenEditor, // `cell` becomes current and its editor (EditorOf) opens
    kMoveChannels, // the selected channels move by `step`
    kContextMenu, // the context menu opens at the current cell
};

struct GridOutcome {
    GridAction action = GridAction::kPassOn;
    GridCell cell;
    bool extend = false;
    // For kOpenEditor: the text the frequency editor starts with in place of
    // the cell's (the character typed), the caret after it.
    std::optional<std::string> typed;
    int step = 0;
};

enum class CellEditor {
    kNone, // a list cell without an item (an empty channel, Enc. without Tx Freq)
    kFrequency, // "txtChannel": Rx Freq and Tx Freq
    kList, // the cell's list: its items and the one shown (ListItems, ShownItem)
};

// The field of a column 1-8.
ChannelField FieldOfColumn(int col);
bool IsFrequencyColumn(int col);
// The channel's receive frequency is set.
bool ChannelProgrammed(const Document& document, int row);
// The editor a cell opens.
CellEditor EditorOf(const Document& document, GridCell cell);

// A key on the grid, with `current` the current cell.
GridOutcome GridKeyOutcome(const Document& document, GridCell current, const GridKeyPress& key);
// A left click without Shift or Ctrl that ended on `clicked`.
GridOutcome GridClickOutcome(const Document& document, GridCell clicked);
// The cell after an editor's Enter: one to the right; after BCL the next
// channel's Rx Freq, after the last channel the first.
GridCell NextCell(const Document& document, GridCell cell);

// A digit or the decimal point: what a frequency is typed with.
bool IsFrequencyCharacter(std::string_view text);
// Pasted or composed text as the frequency editor keeps it: its digits and
// points, at most kMaxFrequencyLength of them.
std::string FrequencyEditorText(std::string_view text);

enum class EditorAction {
    kPassOn, // the editor's own use of the key (moving the caret, a list's keys)
    kRefuse, // used up, nothing happens
    kCommitAndMoveOn, // commit; NextCell becomes current
    kRevert, // the frequency editor takes back the text it opened with
    kCommitAndLeave, // commit; the focus goes on (Tab) or back to the grid (Shift+Tab)
};

// A key in the frequency editor holding `text` with `selected` characters
// selected (a typed character replaces them).
EditorAction FrequencyEditorKey(const GridKeyPress& key, std::string_view text, int selected);
// A key in a list cell's editor.
EditorAction ListEditorKey(const GridKeyPress& key);
