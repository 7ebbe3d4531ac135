// The channel grid's navigation and entry rules (session/grid_entry.h), as
// both the window and the page obey them: one table of cases, each a grid
// state and an event with the outcome it gives.
#include "session/grid_entry.h"

#include "session_documents.h"

#include <gtest/gtest.h>

#include <ostream>
#include <vector>

namespace {

constexpr int kProgrammed = 1;
constexpr int kReceiveOnly = 2;
constexpr int kEmpty = 3;
constexpr int kLast = 16;

enum Column { kNumber, kRx, kTx, kDec, kEnc, kPower, kBandwidth, kScan, kBcl };

GridKeyPress Key(GridKey key) { return { key, "", false, false, false }; }
GridKeyPress Shift(GridKey key) { return { key, "", true, false, false }; }
GridKeyPress Control(GridKey key) { return { key, "", false, true, false }; }
GridKeyPress Alt(GridKey key) { return { key, "", false, false, true }; }
GridKeyPress Type(const char* text) { return { GridKey::kCharacter, text, false, false, false }; }
GridKeyPress ControlType(const char* text)
{
    return { GridKey::kCharacter, text, false, true, false };
}

enum class Event { kKey, kClick };

struct Case {
    const char* name;
    Event event;
    GridCell at; // the current cell, or the cell clicked
    GridKeyPress key;
    GridAction action;
    GridCell to = {};
    bool extend = false;
    const char* typed = nullptr;
    int step = 0;
};

Case KeyCase(const char* name, GridCell at, GridKeyPress key, GridAction action, GridCell to = {},
    bool extend = false)
{
    return { name, Event::kKey, at, std::move(key), action, to, extend };
}

Case TypeCase(const char* name, GridCell at, const char* text, GridAction action, GridCell to = {})
{
    Case typed { name, Event::kKey, at, Type(text), action, to };
    if (action == GridAction::kOpenEditor)
        typed.typed = text;
    return typed;
}

Case ClickCase(const char* name, GridCell at, GridAction action, GridCell to = {})
{
    return { name, Event::kClick, at, {}, action, to };
}

Case StepCase(const char* name, GridCell at, GridKeyPress key, int step)
{
    Case moved { name, Event::kKey, at, std::move(key), GridAction::kMoveChannels };
    moved.step = step;
    return moved;
}

void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

class GridRules : public testing::TestWithParam<Case> { };

TEST_P(GridRules, GiveTheOutcome)
{
    const Document document = GridDocument();
    const Case& c = GetParam();
    const GridOutcome outcome = c.event == Event::kClick ? GridClickOutcome(document, c.at)
                                                         : GridKeyOutcome(document, c.at, c.key);
    EXPECT_EQ(outcome.action, c.action);
    if (c.action == GridAction::kMove || c.action == GridAction::kOpenEditor) {
        EXPECT_EQ(outcome.cell.row, c.to.row);
        EXPECT_EQ(outcome.cell.col, c.to.col);
        EXPECT_EQ(outcome.extend, c.extend);
    }
    if (c.typed)
        EXPECT_EQ(outcome.typed, std::optional<std::string>(c.typed));
    else
        EXPECT_EQ(outcome.typed, std::nullopt);
    EXPECT_EQ(outcome.step, c.step);
}

const GridAction kMove = GridAction::kMove;
const GridAction kOpen = GridAction::kOpenEditor;
const GridAction kIgnore = GridAction::kIgnore;
const GridAction kPassOn = GridAction::kPassOn;

INSTANTIATE_TEST_SUITE_P(Table, GridRules,
    testing::Values(
        // A click opens the cell's editor, with two exceptions.
        ClickCase("click on Rx Freq", { kProgrammed, kRx }, kOpen, { kProgrammed, kRx }),
        ClickCase("click on a list", { kProgrammed, kPower }, kOpen, { kProgrammed, kPower }),
        ClickCase("click on BCL", { kProgrammed, kBcl }, kOpen, { kProgrammed, kBcl }),
        ClickCase("click on Enc.", { kProgrammed, kEnc }, kOpen, { kProgrammed, kEnc }),
        ClickCase("click on an empty channel's list goes to its Rx Freq", { kEmpty, kPower }, kOpen,
            { kEmpty, kRx }),
        ClickCase("click on an empty channel's Tx Freq goes to its Rx Freq", { kEmpty, kTx }, kOpen,
            { kEmpty, kRx }),
        ClickCase("click on Enc. without Tx Freq goes to Tx Freq", { kReceiveOnly, kEnc }, kOpen,
            { kReceiveOnly, kTx }),
        ClickCase(
            "click on Dec. without Tx Freq", { kReceiveOnly, kDec }, kOpen, { kReceiveOnly, kDec }),
        ClickCase("click on Tx Freq without Tx Freq", { kReceiveOnly, kTx }, kOpen,
            { kReceiveOnly, kTx }),
        ClickCase("click on the channel number opens nothing", { kProgrammed, kNumber }, kPassOn),

        // Enter: right on the frequencies, the list's editor elsewhere.
        KeyCase("Enter on Rx Freq", { kProgrammed, kRx }, Key(GridKey::kEnter), kMove,
            { kProgrammed, kTx }),
        KeyCase("Enter on Tx Freq", { kProgrammed, kTx }, Key(GridKey::kEnter), kMove,
            { kProgrammed, kDec }),
        KeyCase("Enter on an empty channel's Rx Freq", { kEmpty, kRx }, Key(GridKey::kEnter), kMove,
            { kEmpty, kTx }),
        KeyCase("Enter on an empty channel's Tx Freq", { kEmpty, kTx }, Key(GridKey::kEnter), kMove,
            { kEmpty, kDec }),
        KeyCase("Enter on a list", { kProgrammed, kScan }, Key(GridKey::kEnter), kOpen,
            { kProgrammed, kScan }),
        KeyCase("Enter on BCL", { kProgrammed, kBcl }, Key(GridKey::kEnter), kOpen,
            { kProgrammed, kBcl }),
        KeyCase("Enter on an empty channel's list goes to its Rx Freq", { kEmpty, kBcl },
            Key(GridKey::kEnter), kMove, { kEmpty, kRx }),
        KeyCase("Enter on Enc. without Tx Freq opens nothing", { kReceiveOnly, kEnc },
            Key(GridKey::kEnter), kIgnore),

        // A digit or a point opens the frequency editor with it.
        TypeCase("a digit on Rx Freq", { kProgrammed, kRx }, "4", kOpen, { kProgrammed, kRx }),
        TypeCase("a point on Tx Freq", { kProgrammed, kTx }, ".", kOpen, { kProgrammed, kTx }),
        TypeCase(
            "a digit on an empty channel's Rx Freq", { kEmpty, kRx }, "1", kOpen, { kEmpty, kRx }),
        TypeCase("a digit on an empty channel's Tx Freq goes to its Rx Freq", { kEmpty, kTx }, "4",
            kOpen, { kEmpty, kRx }),
        TypeCase("a digit on Tx Freq without Tx Freq", { kReceiveOnly, kTx }, "4", kOpen,
            { kReceiveOnly, kTx }),
        TypeCase("a digit on a list types nothing", { kProgrammed, kPower }, "4", kIgnore),
        TypeCase("a letter on Rx Freq types nothing", { kProgrammed, kRx }, "a", kIgnore),
        TypeCase("a space types nothing", { kProgrammed, kRx }, " ", kIgnore),
        KeyCase("Ctrl with a digit is a shortcut", { kProgrammed, kRx }, ControlType("4"), kPassOn),

        // The cursor keys; Shift extends the selection.
        KeyCase("Up", { 5, kPower }, Key(GridKey::kUp), kMove, { 4, kPower }),
        KeyCase("Up on the first channel", { 1, kPower }, Key(GridKey::kUp), kMove, { 1, kPower }),
        KeyCase("Down", { 5, kPower }, Key(GridKey::kDown), kMove, { 6, kPower }),
        KeyCase(
            "Down on the last channel", { kLast, kRx }, Key(GridKey::kDown), kMove, { kLast, kRx }),
        KeyCase(
            "Shift+Down extends", { 5, kPower }, Shift(GridKey::kDown), kMove, { 6, kPower }, true),
        KeyCase("Left", { 5, kTx }, Key(GridKey::kLeft), kMove, { 5, kRx }),
        KeyCase("Left on Rx Freq", { 5, kRx }, Key(GridKey::kLeft), kMove, { 5, kRx }),
        KeyCase("Right", { 5, kRx }, Key(GridKey::kRight), kMove, { 5, kTx }),
        KeyCase(
            "Right on BCL does not wrap", { 5, kBcl }, Key(GridKey::kRight), kMove, { 5, kBcl }),
        KeyCase("Home", { 5, kScan }, Key(GridKey::kHome), kMove, { 5, kRx }),
        KeyCase("End", { 5, kTx }, Key(GridKey::kEnd), kMove, { 5, kBcl }),
        KeyCase("Ctrl+Home", { 5, kScan }, Control(GridKey::kHome), kMove, { 1, kRx }),
        KeyCase("Ctrl+End", { 5, kTx }, Control(GridKey::kEnd), kMove, { kLast, kBcl }),
        KeyCase("Page Up", { 5, kDec }, Key(GridKey::kPageUp), kMove, { 1, kDec }),
        KeyCase("Page Down", { 5, kDec }, Key(GridKey::kPageDown), kMove, { kLast, kDec }),
        KeyCase("Shift+Page Down extends", { 5, kDec }, Shift(GridKey::kPageDown), kMove,
            { kLast, kDec }, true),

        // Alt+Up/Down move the selected channels; the menu keys open the menu.
        StepCase("Alt+Up", { 5, kPower }, Alt(GridKey::kUp), -1),
        StepCase("Alt+Down", { 5, kPower }, Alt(GridKey::kDown), 1),
        KeyCase("the context menu key", { 5, kPower }, Key(GridKey::kContextMenu),
            GridAction::kContextMenu, { 5, kPower }),
        KeyCase("Shift+F10", { 5, kPower }, Shift(GridKey::kF10), GridAction::kContextMenu,
            { 5, kPower }),
        KeyCase("F10 is the menu bar's", { 5, kPower }, Key(GridKey::kF10), kPassOn),

        // Tab and Escape are not the grid's.
        KeyCase("Tab leaves the grid", { 5, kPower }, Key(GridKey::kTab), kPassOn),
        KeyCase("Escape on the grid", { 5, kPower }, Key(GridKey::kEscape), kPassOn)),
    [](const testing::TestParamInfo<Case>& param) { return std::to_string(param.index); });

TEST(GridRules, AnEditorsEnterGoesOnToTheNextCellAndWrapsAfterBcl)
{
    const Document document = GridDocument();
    const struct {
        GridCell from;
        GridCell to;
    } cases[] = {
        { { 1, kRx }, { 1, kTx } }, { { 1, kScan }, { 1, kBcl } },
        { { 1, kBcl }, { 2, kRx } }, // after BCL the next channel's Rx Freq
        { { kEmpty, kBcl }, { kEmpty + 1, kRx } },
        { { kLast, kBcl }, { 1, kRx } }, // after the last channel the first
    };
    for (const auto& c : cases)
        EXPECT_EQ(NextCell(document, c.from), c.to) << c.from.row << "," << c.from.col;
}

TEST(GridRules, EachCellHasItsEditor)
{
    const Document document = GridDocument();
    const struct {
        GridCell cell;
        CellEditor editor;
    } cases[] = {
        { { kProgrammed, kRx }, CellEditor::kFrequency },
        { { kEmpty, kTx }, CellEditor::kFrequency },
        { { kProgrammed, kEnc }, CellEditor::kList },
        { { kProgrammed, kBcl }, CellEditor::kList },
        { { kReceiveOnly, kDec }, CellEditor::kList },
        { { kReceiveOnly, kEnc }, CellEditor::kNone }, // Enc. without Tx Freq
        { { kEmpty, kPower }, CellEditor::kNone },
        { { kProgrammed, kNumber }, CellEditor::kNone },
        { { 17, kRx }, CellEditor::kNone },
    };
    for (const auto& c : cases)
        EXPECT_EQ(EditorOf(document, c.cell), c.editor) << c.cell.row << "," << c.cell.col;
    EXPECT_TRUE(ChannelProgrammed(document, kReceiveOnly));
    EXPECT_FALSE(ChannelProgrammed(document, kEmpty));
}

TEST(GridRules, TheEditorsKeys)
{
    const struct {
        const char* name;
        GridKeyPress key;
        const char* text;
        int selected;
        EditorAction frequency;
        EditorAction list;
    } cases[] = {
        { "Enter", Key(GridKey::kEnter), "439", 0, EditorAction::kCommitAndMoveOn,
            EditorAction::kCommitAndMoveOn },
        { "Escape", Key(GridKey::kEscape), "439", 0, EditorAction::kRevert, EditorAction::kRefuse },
        { "Tab", Key(GridKey::kTab), "439", 0, EditorAction::kCommitAndLeave,
            EditorAction::kCommitAndLeave },
        { "Shift+Tab", Shift(GridKey::kTab), "439", 0, EditorAction::kCommitAndLeave,
            EditorAction::kCommitAndLeave },
        { "a digit", Type("1"), "439", 0, EditorAction::kPassOn, EditorAction::kPassOn },
        { "a point", Type("."), "439", 0, EditorAction::kPassOn, EditorAction::kPassOn },
        { "a letter", Type("x"), "439", 0, EditorAction::kRefuse, EditorAction::kPassOn },
        { "a minus", Type("-"), "", 0, EditorAction::kRefuse, EditorAction::kPassOn },
        { "the 9th character", Type("5"), "439.1250", 0, EditorAction::kPassOn,
            EditorAction::kPassOn },
        { "the 10th character", Type("0"), "439.12500", 0, EditorAction::kRefuse,
            EditorAction::kPassOn },
        { "a character over a selection", Type("4"), "439.12500", 9, EditorAction::kPassOn,
            EditorAction::kPassOn },
        { "a character over one selected of nine", Type("4"), "439.12500", 1, EditorAction::kPassOn,
            EditorAction::kPassOn },
        { "Ctrl+A", ControlType("a"), "439", 0, EditorAction::kPassOn, EditorAction::kPassOn },
        { "Left", Key(GridKey::kLeft), "439", 0, EditorAction::kPassOn, EditorAction::kPassOn },
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FrequencyEditorKey(c.key, c.text, c.selected), c.frequency) << c.name;
        EXPECT_EQ(ListEditorKey(c.key), c.list) << c.name;
    }
}

TEST(GridRules, PastedTextKeepsDigitsAndPointsUpToNine)
{
    EXPECT_EQ(FrequencyEditorText("439.125"), "439.125");
    EXPECT_EQ(FrequencyEditorText(" 439,125 MHz"), "439125");
    EXPECT_EQ(FrequencyEditorText("439.1250012"), "439.12500");
    EXPECT_EQ(FrequencyEditorText(""), "");
}

} // namespace
