// The Document's undo and redo: a line of revisions with the current one in
// the middle, earlier ones to undo to and later ones to redo.
#pragma once

#include "memory_image.h"

#include <cstddef>
#include <vector>

// The image as shown at one step, and the document it belongs to (its index
// in the Document's list of documents: name, origin, saved snapshot).
struct Revision {
    MemoryImage image {};
    std::size_t document = 0;
};

class RevisionHistory {
public:
    explicit RevisionHistory(const Revision& first);

    const Revision& Current() const { return m_current; }

    // `next` becomes current; the current one becomes the step to undo to and
    // what could be redone is forgotten.
    void Record(const Revision& next);

    bool CanUndo() const { return !m_undo.empty(); }
    bool CanRedo() const { return !m_redo.empty(); }
    // Steps back or forward; without a step to take the current one stays.
    void Undo();
    void Redo();

private:
    std::vector<Revision> m_undo; // oldest first
    std::vector<Revision> m_redo; // next to redo last
    Revision m_current;
};
