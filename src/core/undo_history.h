// The window's undo and redo: a line of document states, the current one in
// the middle, earlier ones to undo to and later ones to redo. A state is the
// image as the window shows it, so a state does not depend on the language.
// Which document (file name, last saved content) a state belongs to is kept
// by the window under the state's document number.
#pragma once

#include "e2prom.h"

#include <cstddef>
#include <vector>

struct DocumentState {
    E2prom image {};
    std::size_t document = 0;

    bool operator==(const DocumentState& other) const
    {
        return document == other.document && image == other.image;
    }
    bool operator!=(const DocumentState& other) const { return !(*this == other); }
};

class UndoHistory {
public:
    explicit UndoHistory(const DocumentState& initial);

    // The state after a user's action. When it differs from the current one,
    // the current one becomes a step to undo to and what could be redone is
    // forgotten. Returns whether a step was added.
    bool Record(const DocumentState& state);
    // Replaces the current state without adding a step: what the window
    // shows after it has put back a state.
    void Amend(const DocumentState& state);

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    // Step back or forward and return the state to show; without a step to
    // take, the current state stays.
    const DocumentState& Undo();
    const DocumentState& Redo();

    const DocumentState& Current() const { return m_current; }

private:
    std::vector<DocumentState> m_undo; // oldest first
    std::vector<DocumentState> m_redo; // next to redo last
    DocumentState m_current;
};
