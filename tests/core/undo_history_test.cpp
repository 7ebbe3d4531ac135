#include "core/undo_history.h"

#include <gtest/gtest.h>

namespace {

DocumentState State(std::uint8_t firstByte, std::size_t document = 0)
{
    DocumentState state;
    state.image.fill(kErased);
    state.image[0] = firstByte;
    state.document = document;
    return state;
}

TEST(UndoHistory, WalksBackAndForthThroughTheRecordedStates)
{
    UndoHistory history(State(0));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_FALSE(history.Record(State(0))); // nothing changed: no step
    EXPECT_TRUE(history.Record(State(1)));
    EXPECT_TRUE(history.Record(State(1, 1))); // same image, another document
    EXPECT_TRUE(history.Record(State(2, 1)));

    EXPECT_EQ(history.Undo(), State(1, 1));
    EXPECT_EQ(history.Undo(), State(1));
    EXPECT_EQ(history.Undo(), State(0));
    EXPECT_FALSE(history.CanUndo());
    EXPECT_EQ(history.Undo(), State(0)); // nothing left: stays
    EXPECT_EQ(history.Redo(), State(1));
    EXPECT_EQ(history.Redo(), State(1, 1));
    EXPECT_EQ(history.Redo(), State(2, 1));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Redo(), State(2, 1));
}

TEST(UndoHistory, ANewEditForgetsWhatCouldBeRedone)
{
    UndoHistory history(State(0));
    history.Record(State(1));
    history.Record(State(2));
    history.Undo();
    history.Undo();
    EXPECT_TRUE(history.CanRedo());
    history.Amend(State(0)); // the display's own form of the same state: no step
    EXPECT_TRUE(history.CanRedo());
    EXPECT_FALSE(history.CanUndo());

    history.Record(State(5));
    EXPECT_FALSE(history.CanRedo());
    EXPECT_EQ(history.Undo(), State(0));
}

} // namespace
