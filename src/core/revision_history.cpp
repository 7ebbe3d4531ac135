/*
 * Keeps one current revision between an undo vector and a redo vector, each used from its back.
 * Record pushes the current revision onto undo and empties redo. Undo and Redo move the current
 * revision across to the other side.
 */
#include "revision_history.h"

#include <utility>

RevisionHistory::RevisionHistory(const Revision& first)
    : m_current(first)
{
}

void RevisionHistory::Record(const Revision& next)
{
    m_undo.push_back(std::move(m_current));
    m_current = next;
    m_redo.clear();
}

void RevisionHistory::Undo()
{
    if (m_undo.empty())
        return;
    // The current revision is saved before it is replaced, so a later Redo returns to it.
    m_redo.push_back(std::move(m_current));
    m_current = std::move(m_undo.back());
    m_undo.pop_back();
}

void RevisionHistory::Redo()
{
    if (m_redo.empty())
        return;
    m_undo.push_back(std::move(m_current));
    m_current = std::move(m_redo.back());
    m_redo.pop_back();
}
