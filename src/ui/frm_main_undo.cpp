// Undo and redo in the main window. A state of the history is the image with
// the display stored into it, so it holds exactly what the grid, the panel
// and the embedded message show, whatever the language. States belong to a
// document; putting back a state of another document brings back that
// document's file name, caption and saved content too, so that the question
// before Open and at exit still compares with what is in its file.
#include "frm_main.h"

#include "cell_editors.h"
#include "core/app_state.h"
#include "core/e2prom.h"

#include <QAction>
#include <QScopedValueRollback>

// Storing walks the rows with mbytRow; an edit in progress keeps its row.
E2prom frmMain::DisplayedImage()
{
    const QScopedValueRollback<std::uint8_t> editedRow(fraChannel->mbytRow);
    E2prom image = gbytE2prom;
    StoreDisplay(image);
    return image;
}

void frmMain::RecordEdit()
{
    m_documents[m_document] = CurrentIdentity();
    m_history.Record({ DisplayedImage(), m_document });
    UpdateUndoTools();
}

frmMain::DocumentIdentity frmMain::CurrentIdentity() const
{
    return { gbytE2promCopy, m_savedDisplay, gstrFileName, m_nameFromRadio };
}

void frmMain::LeaveDocument() { m_documents[m_document] = CurrentIdentity(); }

void frmMain::EnterNewDocument()
{
    MarkDisplaySaved();
    m_documents.push_back(CurrentIdentity());
    m_document = m_documents.size() - 1;
}

void frmMain::MarkDisplaySaved() { m_savedDisplay = DisplayedImage(); }

void frmMain::ShowState(const DocumentState& state)
{
    if (state.document != m_document) {
        LeaveDocument();
        m_document = state.document;
        const DocumentIdentity& identity = m_documents[m_document];
        gbytE2promCopy = identity.saved;
        m_savedDisplay = identity.savedDisplay;
        gstrFileName = identity.fileName;
        m_nameFromRadio = identity.nameFromRadio;
        setWindowTitle(ModifyCaption());
    }
    gbytE2prom = state.image;
    InitBand();
    RefreshData();
    // The state is now what the display shows, to the last bit.
    m_history.Amend({ DisplayedImage(), m_document });
    UpdateUndoTools();
}

void frmMain::UpdateUndoTools()
{
    if (QAction* undo = m_mainBar->Tool(QStringLiteral("miEUndo")))
        undo->setEnabled(m_history.CanUndo());
    if (QAction* redo = m_mainBar->Tool(QStringLiteral("miERedo")))
        redo->setEnabled(m_history.CanRedo());
}

// What was still being entered is a step of its own, undone first.
void frmMain::UndoCommand()
{
    m_cellEditors->CommitOpenEditor();
    RecordEdit();
    if (m_history.CanUndo())
        ShowState(m_history.Undo());
}

void frmMain::RedoCommand()
{
    m_cellEditors->CommitOpenEditor();
    RecordEdit();
    if (m_history.CanRedo())
        ShowState(m_history.Redo());
}
