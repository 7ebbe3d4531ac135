// The window's Document and the one way to change it: every operation goes
// through Edit, which tells the views what changed so that each refreshes
// just that.
#pragma once

#include "core/document.h"

#include <QObject>
#include <QString>

#include <string>

class EditedDocument : public QObject {
    Q_OBJECT

public:
    using QObject::QObject;

    const Document& Get() const { return m_document; }

    // Runs `operation` on the document (returning DocumentChanges or a Result
    // of them or of a ChoiceOutcome) and announces what it changed.
    template <typename Operation> auto Edit(Operation operation)
    {
        auto outcome = operation(m_document);
        Announce(ChangesOf(outcome));
        return outcome;
    }

    // After Image() was written to `path` (Document::Saved).
    void Saved(const std::string& path);
    // Document::ForgetHistory.
    void ForgetHistory();
    // After a completed write to the radio (Document::NoteWritten).
    void NoteWritten();

signals:
    void Changed(const DocumentChanges& changes);
    // Undo or redo became possible or impossible.
    void HistoryChanged();
    // The reference image moved without a change of the image.
    void ReferenceMoved();

private:
    static DocumentChanges ChangesOf(const DocumentChanges& changes) { return changes; }
    static DocumentChanges ChangesOf(const Result<DocumentChanges>& result)
    {
        return result ? result.Value() : DocumentChanges {};
    }
    static DocumentChanges ChangesOf(const Result<ChoiceOutcome>& result)
    {
        return result ? result.Value().changes : DocumentChanges {};
    }
    void Announce(const DocumentChanges& changes);

    Document m_document;
};

// The window's title for the document (the session's WindowCaption).
QString WindowCaption(const Document& document);
