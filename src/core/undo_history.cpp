#include "undo_history.h"

#include <utility>

UndoHistory::UndoHistory(const DocumentState& initial)
    : m_current(initial)
{
}

bool UndoHistory::Record(const DocumentState& state)
{
    if (state == m_current)
        return false;
    m_undo.push_back(std::move(m_current));
    m_current = state;
    m_redo.clear();
    return true;
}

void UndoHistory::Amend(const DocumentState& state) { m_current = state; }

const DocumentState& UndoHistory::Undo()
{
    if (m_undo.empty())
        return m_current;
    m_redo.push_back(std::move(m_current));
    m_current = std::move(m_undo.back());
    m_undo.pop_back();
    return m_current;
}

const DocumentState& UndoHistory::Redo()
{
    if (m_redo.empty())
        return m_current;
    m_undo.push_back(std::move(m_current));
    m_current = std::move(m_redo.back());
    m_redo.pop_back();
    return m_current;
}
