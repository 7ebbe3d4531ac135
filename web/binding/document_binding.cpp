// The page's document: the core's Document with its operations in the shape
// the page calls them, by channel numbers, field and list positions and
// language names, answering with plain JavaScript objects. Every edit goes
// through the Document, so the page applies no field rule of its own.
#include "bytes.h"
#include "channel_rows.h"
#include "session_binding.h"
#include "sheet_binding.h"

#include "session/changed_cells.h"
#include "session/channel_menu.h"

#include "core/channel_texts.h"
#include "core/document.h"
#include "core/embedded_message.h"
#include "core/settings_texts.h"
#include "files/channel_clipboard.h"
#include "files/chirp_writer.h"
#include "files/data_file.h"

#include <emscripten/bind.h>

#include <algorithm>

using emscripten::val;

namespace {

val ChangesObject(const DocumentChanges& changes)
{
    val object = val::object();
    object.set("channels", ToArray(changes.channels));
    object.set("settings", changes.settings);
    object.set("message", changes.message);
    object.set("document", changes.document);
    return object;
}

val ErrorObject(const Error& error, Language language)
{
    val object = val::object();
    object.set("error", ErrorText(error, language));
    return object;
}

template <typename T> val Answer(const Result<T>& result, const std::string& language)
{
    if (!result)
        return ErrorObject(result.Failure(), LanguageFrom(language));
    return ChangesObject(result.Value());
}

bool IsField(int field) { return field >= 0 && field < kChannelFieldCount; }

} // namespace

class PageDocument {
public:
    std::string FileName() const { return m_document.FileName(); }
    std::string Caption() const { return DocumentCaption(m_document); }
    bool NeedsSaveAs() const { return m_document.NeedsSaveAs(); }
    bool DiffersFromSaved() const { return m_document.DiffersFromSaved(); }
    bool HasUnsavedEdits() const { return m_document.HasUnsavedEdits(); }
    bool CanUndo() const { return m_document.CanUndo(); }
    bool CanRedo() const { return m_document.CanRedo(); }
    val Image() const { return ToUint8Array(m_document.Image()); }
    // The data file of the image as shown, byte for byte what Save writes.
    val FileBytes() const { return ToUint8Array(EncodeDataFile(m_document.Image())); }

    val ProgrammedChannels() const { return ToArray(m_document.ProgrammedChannels()); }

    // The grid's rules (session_binding.h): the editor a cell opens, what a
    // key or a click on the grid does, the cell after an editor's Enter.
    std::string EditorOfCell(int row, int col) const
    {
        return CellEditorName(m_document, row, col);
    }
    val OnGridKey(int row, int col, const val& event) const
    {
        return GridKeyAnswer(m_document, row, col, event);
    }
    val OnGridClick(int row, int col) const { return GridClickAnswer(m_document, row, col); }
    val CellAfter(int row, int col) const { return NextCellAnswer(m_document, row, col); }

    // The eight cell texts of a channel row, in the grid's column order.
    val RowTexts(int channel, const std::string& language) const
    {
        if (channel < 1 || channel > m_document.Profile().channelCount)
            return val::array();
        const ChannelRowTexts texts
            = ChannelTexts(m_document.ChannelAt(channel), LanguageFrom(language));
        return ToArray(std::vector<std::string>(texts.begin(), texts.end()));
    }

    // The cells whose text differs from the document's reference image
    // (session/changed_cells.h): [{ channel, field, before, tip }].
    val ChangedCells(const std::string& language) const
    {
        val cells = val::array();
        for (const ChangedCell& cell : ::ChangedCells(m_document, LanguageFrom(language))) {
            val entry = val::object();
            entry.set("channel", cell.channel);
            entry.set("field", static_cast<int>(cell.field));
            entry.set("before", cell.before);
            entry.set("tip", cell.tip);
            cells.call<void>("push", entry);
        }
        return cells;
    }

    // The items a list cell offers for the channels and the one the first of
    // them shows (-1 for none). Several channels: the longest list any
    // programmed one of them offers, the whole tone list for the tones.
    val CellItems(const val& channels, int field, const std::string& language) const
    {
        val object = val::object();
        const ListChoice choice = FieldChoice(IntsFrom(channels), field);
        object.set("items", ItemTexts(choice.items, LanguageFrom(language)));
        object.set("selected", choice.shown);
        return object;
    }

    // The context menu for the selected channels (session/channel_menu.h):
    // { moveUp, moveDown, columns: [{ field, items }], tones: [{ field,
    // offered }] }.
    val ChannelMenu(const val& channels, const std::string& language) const
    {
        const ChannelMenuOffers offers = ChannelMenuFor(m_document, IntsFrom(channels));
        val object = val::object();
        object.set("moveUp", offers.moveUp);
        object.set("moveDown", offers.moveDown);
        val columns = val::array();
        for (const ChannelMenuOffers::Column& column : offers.columns) {
            val entry = val::object();
            entry.set("field", static_cast<int>(column.field));
            entry.set("items", ItemTexts(column.items, LanguageFrom(language)));
            columns.call<void>("push", entry);
        }
        object.set("columns", columns);
        val tones = val::array();
        for (const ChannelMenuOffers::ToneChoice& tone : offers.tones) {
            val entry = val::object();
            entry.set("field", static_cast<int>(tone.field));
            entry.set("offered", tone.offered);
            tones.call<void>("push", entry);
        }
        object.set("tones", tones);
        return object;
    }

    // Chooses item `position` of CellItems for the channels; the answer also
    // lists the programmed channels that do not offer it.
    val Choose(const val& channels, int field, int position, const std::string& language)
    {
        const std::vector<int> numbers = IntsFrom(channels);
        const std::vector<ChannelItem> items = FieldChoice(numbers, field).items;
        if (position < 0 || position >= static_cast<int>(items.size()))
            return ErrorObject({ ErrorCode::kNoSuchItem,
                                   { std::to_string(position), std::to_string(items.size()) } },
                LanguageFrom(language));
        const Result<ChoiceOutcome> outcome = m_document.ChooseForChannels(
            numbers, static_cast<ChannelField>(field), items[static_cast<std::size_t>(position)]);
        if (!outcome)
            return ErrorObject(outcome.Failure(), LanguageFrom(language));
        val object = ChangesObject(outcome.Value().changes);
        object.set("notOffered", ToArray(outcome.Value().notOffered));
        return object;
    }

    // Whether a typed frequency lies outside the band: the page warns before
    // it enters the text.
    bool OutOfBand(const std::string& text) const
    {
        return ReadTypedFrequency(text, m_document.Profile().band).outOfBand;
    }

    // A frequency typed into the Rx (field 0) or Tx (field 1) cell.
    val EnterFrequency(int channel, int field, const std::string& text, const std::string& language)
    {
        const std::optional<Frequency> frequency
            = ReadTypedFrequency(text, m_document.Profile().band).frequency;
        if (field == static_cast<int>(ChannelField::kTxFrequency))
            return Answer(m_document.SetTxFrequency(channel, frequency), language);
        return Answer(m_document.SetRxFrequency(channel, frequency), language);
    }

    val ClearChannels(const val& channels, const std::string& language)
    {
        return Answer(m_document.ClearChannels(IntsFrom(channels)), language);
    }

    val MoveChannels(const val& channels, int step, const std::string& language)
    {
        return Answer(m_document.MoveChannels(IntsFrom(channels), step), language);
    }

    // The panel's twelve lists: label, items, selected position (-1 for
    // none) and whether the list may be chosen from.
    val SettingLists(const std::string& language) const
    {
        const Settings settings = m_document.CurrentSettings();
        const std::vector<int> programmed = m_document.ProgrammedChannels();
        val lists = val::array();
        for (Settings::List list : Settings::kLists) {
            const SettingListView view
                = ViewSettingList(settings, list, programmed, LanguageFrom(language));
            val object = val::object();
            object.set("label", view.label);
            object.set("items", ToArray(view.items));
            object.set("selected", view.selected.value_or(-1));
            object.set("enabled", view.enabled);
            lists.call<void>("push", object);
        }
        return lists;
    }

    val Timers(const std::string& language) const
    {
        const Settings settings = m_document.CurrentSettings();
        val timers = val::array();
        for (Settings::Timer timer : Settings::kTimers) {
            val object = val::object();
            object.set("label", SettingTimerLabel(timer, LanguageFrom(language)));
            object.set("seconds", TimerSeconds(settings, timer));
            object.set("maximum", Settings::kTimerMaximum);
            timers.call<void>("push", object);
        }
        return timers;
    }

    val ChooseSetting(int list, int position, const std::string& language)
    {
        if (list < 0 || list >= static_cast<int>(std::size(Settings::kLists)))
            return ErrorObject(
                { ErrorCode::kNoSuchItem, { std::to_string(list), "12" } }, LanguageFrom(language));
        return Answer(
            m_document.ChooseSetting(Settings::kLists[static_cast<std::size_t>(list)], position),
            language);
    }

    val SetTimer(int timer, int seconds, const std::string& language)
    {
        const Settings::Timer which
            = timer == 1 ? Settings::Timer::kTxDwell : Settings::Timer::kDropoutDelay;
        return Answer(m_document.SetTimer(which, seconds), language);
    }

    // The two message lines as text (each stored byte one Latin-1 character).
    val MessageLines() const
    {
        const EmbeddedMessage message = m_document.Message();
        return ToArray(std::vector<std::string> { Utf8FromLatin1(MessageLineText(message, 0)),
            Utf8FromLatin1(MessageLineText(message, 1)) });
    }

    // Enters both lines as the message dialog's Close does: a line that
    // still shows its text keeps its bytes (Document::EnterMessage). A
    // character outside Latin-1 is refused with the line, and nothing changes.
    val SetMessage(const std::string& first, const std::string& second, const std::string& language)
    {
        ::MessageLines lines;
        int line = 0;
        for (const std::string* text : { &first, &second }) {
            const Result<std::string> latin1 = Latin1FromUtf8(*text);
            if (!latin1)
                return ErrorObject(latin1.Failure(), LanguageFrom(language));
            lines[static_cast<std::size_t>(line++)] = latin1.Value();
        }
        return ChangesObject(m_document.EnterMessage(lines));
    }

    // The channel sheet printing gives (sheet_binding.h).
    val Sheet(
        const std::string& language, const std::string& caption, int year, int month, int day) const
    {
        return ChannelSheetAnswer(m_document, language, caption, year, month, day);
    }

    val New() { return ChangesObject(m_document.New()); }

    // New with a whole memory image as its content (a programming made from
    // a channel plan); null for any other length.
    val NewFrom(const val& bytes)
    {
        const std::optional<MemoryImage> image = ImageFrom(bytes);
        if (!image)
            return val::null();
        return ChangesObject(m_document.New(*image));
    }

    // A data file's bytes: accepted, it becomes the document named `name`;
    // rejected ("Incorrect File Type."), null and the document stays.
    val Open(const val& bytes, const std::string& name)
    {
        const Bytes stored = BytesFrom(bytes);
        if (stored.size() > kMaxFileSize)
            return val::null();
        const std::optional<MemoryImage> image = AcceptDataFile(stored);
        if (!image)
            return val::null();
        return ChangesObject(m_document.Open(*image, name));
    }

    // The data file's bytes a link held (the share module checked them):
    // they become the document "Shared programming", saved nowhere yet;
    // null when they are no data file.
    val OpenShared(const val& bytes)
    {
        const std::optional<MemoryImage> image = AcceptDataFile(BytesFrom(bytes));
        if (!image)
            return val::null();
        return ChangesObject(m_document.OpenShared(*image));
    }

    // The image of a completed read.
    val TakeRead(const val& bytes)
    {
        const std::optional<MemoryImage> image = ImageFrom(bytes);
        if (!image)
            return val::null();
        return ChangesObject(m_document.TakeRead(*image));
    }

    void Saved(const std::string& name) { m_document.Saved(name); }
    void NoteWritten() { m_document.NoteWritten(); }
    val Undo() { return ChangesObject(m_document.Undo()); }
    val Redo() { return ChangesObject(m_document.Redo()); }

    // CHIRP CSV of the programmed channels, comma-separated, CR LF lines.
    std::string ExportCsv() const
    {
        return ExportChannelsCsv(m_document.Image(), kCsvComma, m_document.Profile());
    }

    // The clipboard's two forms of the programmed channels among `channels`.
    val CopyRows(const val& channels) const
    {
        const CopiedRows rows
            = CopyChannelRows(m_document.Image(), IntsFrom(channels), m_document.Profile());
        val object = val::object();
        object.set("text", rows.text);
        object.set("records", rows.records);
        object.set("channels", ToArray(rows.channels));
        return object;
    }

    // Reads CSV rows for an import, or pasted rows from channel `first` on,
    // and keeps them, with the problems of the rows that cannot be taken,
    // for RowsQuestion and ApplyRows.
    void ReadCsvRows(const std::string& text)
    {
        m_pending = ReadCsvForImport(text, m_document.Profile());
    }

    void ReadPastedRows(const std::string& text, const std::string& records, int first)
    {
        m_pending = ReadPastedForDocument(text, records, first, m_document.Profile());
    }

    // What to show before the rows read last go in; `source` names the file
    // or the pasted text, `nothing` and `choice` are the operation's texts.
    val RowsQuestion(const std::string& source, const std::string& nothing,
        const std::string& choice, const std::string& language) const
    {
        const bool hasRows = !m_pending.channels.empty() || !m_pending.raw.empty();
        return RowsQuestionAnswer(
            m_pending.problems, hasRows, source, nothing, choice, LanguageFrom(language));
    }

    // Puts the rows read last into the document as one step.
    val ApplyRows(const std::string& language)
    {
        PendingRows pending = std::move(m_pending);
        m_pending = {};
        std::vector<int> placed;
        MemoryImage before = m_document.Image();
        if (!pending.raw.empty()) {
            const Result<DocumentChanges> result = m_document.PutRawChannels(pending.raw);
            if (!result)
                return ErrorObject(result.Failure(), LanguageFrom(language));
        }
        if (!pending.channels.empty()) {
            const Result<DocumentChanges> result = m_document.ImportChannels(pending.channels);
            if (!result)
                return ErrorObject(result.Failure(), LanguageFrom(language));
        }
        // Raw rows and CSV rows never come together, so this is one step.
        val object = ChangesObject(ChangesBetween(before, m_document.Image()));
        object.set("placed", ToArray(pending.Placed()));
        return object;
    }

private:
    std::vector<int> ValidChannels(const std::vector<int>& channels) const
    {
        std::vector<int> valid;
        for (int channel : channels)
            if (channel >= 1 && channel <= m_document.Profile().channelCount)
                valid.push_back(channel);
        return valid;
    }

    // The items a list offers for the channels and the one the first shows
    // (ChannelsListChoice); nothing for a field that is none.
    ListChoice FieldChoice(const std::vector<int>& channels, int field) const
    {
        if (!IsField(field))
            return {};
        return ChannelsListChoice(m_document, channels, static_cast<ChannelField>(field));
    }

    static val ItemTexts(const std::vector<ChannelItem>& items, Language language)
    {
        std::vector<std::string> texts;
        for (const ChannelItem& item : items)
            texts.push_back(ChannelItemText(item, language));
        return ToArray(texts);
    }

    Document m_document;
    PendingRows m_pending;
};

EMSCRIPTEN_BINDINGS(zq614_document)
{
    emscripten::class_<PageDocument>("Document")
        .constructor<>()
        .function("fileName", &PageDocument::FileName)
        .function("caption", &PageDocument::Caption)
        .function("needsSaveAs", &PageDocument::NeedsSaveAs)
        .function("differsFromSaved", &PageDocument::DiffersFromSaved)
        .function("hasUnsavedEdits", &PageDocument::HasUnsavedEdits)
        .function("canUndo", &PageDocument::CanUndo)
        .function("canRedo", &PageDocument::CanRedo)
        .function("image", &PageDocument::Image)
        .function("fileBytes", &PageDocument::FileBytes)
        .function("programmedChannels", &PageDocument::ProgrammedChannels)
        .function("rowTexts", &PageDocument::RowTexts)
        .function("changedCells", &PageDocument::ChangedCells)
        .function("cellItems", &PageDocument::CellItems)
        .function("channelMenu", &PageDocument::ChannelMenu)
        .function("choose", &PageDocument::Choose)
        .function("outOfBand", &PageDocument::OutOfBand)
        .function("cellEditor", &PageDocument::EditorOfCell)
        .function("gridKey", &PageDocument::OnGridKey)
        .function("gridClick", &PageDocument::OnGridClick)
        .function("nextCell", &PageDocument::CellAfter)
        .function("enterFrequency", &PageDocument::EnterFrequency)
        .function("clearChannels", &PageDocument::ClearChannels)
        .function("moveChannels", &PageDocument::MoveChannels)
        .function("settingLists", &PageDocument::SettingLists)
        .function("timers", &PageDocument::Timers)
        .function("chooseSetting", &PageDocument::ChooseSetting)
        .function("setTimer", &PageDocument::SetTimer)
        .function("messageLines", &PageDocument::MessageLines)
        .function("setMessage", &PageDocument::SetMessage)
        .function("channelSheet", &PageDocument::Sheet)
        .function("newDocument", &PageDocument::New)
        .function("newDocumentFrom", &PageDocument::NewFrom)
        .function("open", &PageDocument::Open)
        .function("openShared", &PageDocument::OpenShared)
        .function("takeRead", &PageDocument::TakeRead)
        .function("saved", &PageDocument::Saved)
        .function("noteWritten", &PageDocument::NoteWritten)
        .function("undo", &PageDocument::Undo)
        .function("redo", &PageDocument::Redo)
        .function("exportCsv", &PageDocument::ExportCsv)
        .function("copyRows", &PageDocument::CopyRows)
        .function("readCsvRows", &PageDocument::ReadCsvRows)
        .function("readPastedRows", &PageDocument::ReadPastedRows)
        .function("rowsQuestion", &PageDocument::RowsQuestion)
        .function("applyRows", &PageDocument::ApplyRows);
}
