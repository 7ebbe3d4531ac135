#include "edited_document.h"

#include "session/caption.h"

void EditedDocument::Saved(const std::string& path)
{
    m_document.Saved(path);
    DocumentChanges changes;
    changes.document = true;
    Announce(changes);
}

void EditedDocument::ForgetHistory()
{
    m_document.ForgetHistory();
    Announce({});
}

void EditedDocument::NoteWritten()
{
    m_document.NoteWritten();
    emit ReferenceMoved();
}

void EditedDocument::Announce(const DocumentChanges& changes)
{
    if (changes.Any())
        emit Changed(changes);
    emit HistoryChanged();
}

QString WindowCaption(const Document& document)
{
    return QString::fromStdString(WindowCaption(document.Profile(), document.FileName()));
}
