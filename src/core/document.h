// The document every front end edits: the memory image as shown, its saved
// snapshot, its file name and origin, and its undo history. Each operation
// applies the program's editing rules, is one undo step when it changes the
// image, and reports what changed. Nothing here knows a language, a window,
// a file or a port: the front ends read and write files, run the clone
// exchange and make the texts.
#pragma once

#include "channel.h"
#include "channel_edits.h"
#include "document_changes.h"
#include "embedded_message.h"
#include "error.h"
#include "memory_image.h"
#include "radio_profile.h"
#include "revision_history.h"
#include "settings.h"

#include <optional>
#include <string>
#include <utility>
#include <vector>

// Where the document's name came from.
enum class DocumentOrigin {
    kNew, // "Untitled.dat": no file yet
    kFile, // opened from or saved to the file it names
    kRadio, // read from the radio, named after the model: no file yet
    kLink, // opened from a share link, named kShared: no file yet
};

// A list choice for several channels, and the programmed ones among them
// whose cell does not offer it (they stay as they were).
struct ChoiceOutcome {
    DocumentChanges changes;
    std::vector<int> notOffered;
};

class Document {
public:
    static constexpr const char* kUntitled = "Untitled.dat";
    static constexpr const char* kShared = "Shared programming";

    // A new document: the default content, named "Untitled.dat".
    explicit Document(const RadioProfile& profile = kZq614);

    const RadioProfile& Profile() const { return m_profile; }

    // The image as shown: every channel and setting in the form that storing
    // the grid and the panel writes. Save and a write to the radio send it.
    const MemoryImage& Image() const { return m_history.Current().image; }
    // The image as it was last created (the default content, before it was
    // shown), opened (the file's bytes) or saved. A read keeps it.
    const MemoryImage& SavedImage() const { return CurrentDocument().saved; }
    // What the grid marks changes against: the image as shown when the
    // document was created, opened, read or saved, or when it was last
    // written to the radio. Undo and redo leave it.
    const MemoryImage& ReferenceImage() const { return CurrentDocument().reference; }
    const std::string& FileName() const { return CurrentDocument().fileName; }
    DocumentOrigin Origin() const { return CurrentDocument().origin; }
    // The document has no file of its own, so Save asks for one.
    bool NeedsSaveAs() const { return Origin() != DocumentOrigin::kFile; }
    // Any byte differs from the saved snapshot: the question before Open.
    bool DiffersFromSaved() const { return Image() != SavedImage(); }
    // The image differs from what it was when the document was created,
    // opened, read or last saved: the question at exit. Undoing back to
    // that state counts as unchanged.
    bool HasUnsavedEdits() const { return Image() != CurrentDocument().loaded; }

    Channel ChannelAt(int channel) const;
    std::vector<int> ProgrammedChannels() const;
    Settings CurrentSettings() const;
    EmbeddedMessage Message() const;

    // Replacing the content. Each is one undo step that starts a new document
    // in the history; undoing it brings back the document before with its
    // name, origin and snapshot. An image that comes in is shown with the
    // settings shown before (see ReadSettings).
    //
    // New: the default content; the name and origin stay, so Save writes to
    // the file the document had.
    DocumentChanges New();
    // New with `content` in place of the default content: a new programming
    // made from a channel plan.
    DocumentChanges New(const MemoryImage& content);
    // A file's image, named by its path.
    DocumentChanges Open(const MemoryImage& fileImage, const std::string& path);
    // The image of a data file that came in a link, named kShared: like a
    // file opened, but Save asks for a name.
    DocumentChanges OpenShared(const MemoryImage& fileImage);
    // A completed read: the transferred ranges of the profile replace those of
    // the current image, the rest stays; named after the model ("ZQ-614.dat").
    DocumentChanges TakeRead(const MemoryImage& readImage);
    // After the front end has written Image() to `path`: the snapshot and the
    // name follow. Not an undo step.
    void Saved(const std::string& path);
    // After a completed write of Image() to the radio: it becomes the
    // reference. Not an undo step, and the saved snapshot stays.
    void NoteWritten();
    // What the document now is becomes its first state: nothing to undo or
    // redo (a file opened as the program starts takes the new document's place).
    void ForgetHistory();

    // Edits of channel `channel` (1 to the channel count). A typed frequency
    // (see ReadTypedFrequency; nothing for the empty text) is fitted to the
    // band. Nothing for Rx empties the channel and takes it out of Priority
    // CH.; a receive frequency on an empty channel makes a new channel.
    Result<DocumentChanges> SetRxFrequency(int channel, std::optional<Frequency> rx);
    Result<DocumentChanges> SetTxFrequency(int channel, std::optional<Frequency> tx);
    // Chooses a list item for each programmed channel of `channels` whose cell
    // offers it, with the cells that depend on it (ChooseItem); one channel
    // for a cell's own list, several for the grid's bulk commands.
    Result<ChoiceOutcome> ChooseForChannels(
        const std::vector<int>& channels, ChannelField field, const ChannelItem& item);
    // Erases the channels' records.
    Result<DocumentChanges> ClearChannels(const std::vector<int>& channels);
    // Moves the channels one row up (step -1) or down (+1); the rows they
    // pass take their places. Whole records move, scan-add bits included, and
    // Priority CH. follows its channel.
    Result<DocumentChanges> MoveChannels(const std::vector<int>& channels, int step);
    // The program's own clipboard rows, byte for byte.
    Result<DocumentChanges> PutRawChannels(const std::vector<std::pair<int, RawChannel>>& rows);
    // Channels from CHIRP CSV, which has no busy lockout: each keeps the one
    // of the channel it replaces (Off for an empty one, and Off for QT/DQT
    // when the imported channel has no decode tone).
    Result<DocumentChanges> ImportChannels(const std::vector<std::pair<int, Channel>>& rows);

    // A position of a settings list (SettingItemCount), a timer 0-300 s.
    Result<DocumentChanges> ChooseSetting(Settings::List list, int position);
    Result<DocumentChanges> SetTimer(Settings::Timer timer, int seconds);
    // The message dialog's two lines (EnterMessageLine): a line that still
    // shows its text keeps its bytes, so closing the dialog without an edit
    // changes nothing and records no step.
    DocumentChanges EnterMessage(const MessageLines& lines);
    // A whole image in place of the current one, as one edit of the same
    // document (name, origin and snapshot stay), shown with the settings shown
    // before.
    DocumentChanges PutImage(const MemoryImage& image);

    bool CanUndo() const { return m_history.CanUndo(); }
    bool CanRedo() const { return m_history.CanRedo(); }
    DocumentChanges Undo();
    DocumentChanges Redo();

private:
    // What a revision's document is, besides its image.
    struct Identity {
        MemoryImage saved {};
        MemoryImage loaded {}; // as shown when created, opened, read or saved
        MemoryImage reference {}; // as loaded, and as last written to the radio
        std::string fileName;
        DocumentOrigin origin = DocumentOrigin::kNew;
    };

    const Identity& CurrentDocument() const { return m_documents[m_history.Current().document]; }
    std::optional<Error> CheckChannels(const std::vector<int>& channels) const;
    // A typed frequency through EnterRxFrequency or EnterTxFrequency.
    Result<DocumentChanges> EnterFrequency(int channel, std::optional<Frequency> value,
        void (*enter)(Channel&, std::optional<Frequency>));
    // Shows `next` and makes it a step when it differs from the image.
    DocumentChanges Commit(MemoryImage next);
    // Shows `next` as the first image of a new document.
    DocumentChanges Start(MemoryImage next, Identity identity);
    DocumentChanges ChangesSince(const Revision& before) const;

    RadioProfile m_profile;
    std::vector<Identity> m_documents;
    RevisionHistory m_history;
};
