#include "document.h"

#include "shown_image.h"

#include <algorithm>

namespace {

// The default content as a freshly opened window shows it.
MemoryImage ShownDefaultImage(const RadioProfile& profile)
{
    MemoryImage image = DefaultImage();
    NormaliseImage(image, Settings {}, profile.band);
    return image;
}

// Exchanges two channels' records and scan-add bits; a Priority CH. set to
// either follows its channel.
void SwapChannels(MemoryImage& image, int first, int second)
{
    const RawChannel kept = ReadRawChannel(image, first);
    WriteRawChannel(image, first, ReadRawChannel(image, second));
    WriteRawChannel(image, second, kept);
    std::uint8_t& priority = image[kPriorityChannelAddress];
    if (priority == first)
        priority = static_cast<std::uint8_t>(second);
    else if (priority == second)
        priority = static_cast<std::uint8_t>(first);
}

} // namespace

Document::Document(const RadioProfile& profile)
    : m_profile(profile)
    , m_documents { { DefaultImage(), ShownDefaultImage(profile), ShownDefaultImage(profile),
          kUntitled, DocumentOrigin::kNew } }
    , m_history({ m_documents.front().loaded, 0 })
{
}

Channel Document::ChannelAt(int channel) const
{
    if (channel < 1 || channel > m_profile.channelCount)
        return {};
    return ReadChannel(Image(), channel, m_profile.band);
}

std::vector<int> Document::ProgrammedChannels() const { return ListProgrammedChannels(Image()); }

// The image is as shown, so it reads the same settings whatever a panel showed
// before: every list but Priority CH. has a value.
Settings Document::CurrentSettings() const { return ReadSettings(Image(), {}); }

EmbeddedMessage Document::Message() const { return ReadEmbeddedMessage(Image()); }

DocumentChanges Document::New()
{
    Identity identity = CurrentDocument();
    identity.saved = DefaultImage();
    return Start(DefaultImage(), identity);
}

DocumentChanges Document::New(const MemoryImage& content)
{
    Identity identity = CurrentDocument();
    identity.saved = DefaultImage();
    return Start(content, identity);
}

DocumentChanges Document::Open(const MemoryImage& fileImage, const std::string& path)
{
    return Start(fileImage, { fileImage, {}, {}, path, DocumentOrigin::kFile });
}

DocumentChanges Document::OpenShared(const MemoryImage& fileImage)
{
    return Start(fileImage, { fileImage, {}, {}, kShared, DocumentOrigin::kLink });
}

DocumentChanges Document::TakeRead(const MemoryImage& readImage)
{
    MemoryImage next = Image();
    for (const AddressRange& range : m_profile.clone.ranges)
        std::copy(readImage.begin() + static_cast<std::ptrdiff_t>(range.begin),
            readImage.begin() + static_cast<std::ptrdiff_t>(range.end),
            next.begin() + static_cast<std::ptrdiff_t>(range.begin));
    Identity identity = CurrentDocument();
    identity.fileName = std::string(m_profile.modelName) + ".dat";
    identity.origin = DocumentOrigin::kRadio;
    return Start(next, identity);
}

void Document::Saved(const std::string& path)
{
    Identity& identity = m_documents[m_history.Current().document];
    identity.saved = Image();
    identity.loaded = Image();
    identity.reference = Image();
    identity.fileName = path;
    identity.origin = DocumentOrigin::kFile;
}

void Document::NoteWritten() { m_documents[m_history.Current().document].reference = Image(); }

void Document::ForgetHistory() { m_history = RevisionHistory(m_history.Current()); }

Result<DocumentChanges> Document::SetRxFrequency(int channel, std::optional<Frequency> rx)
{
    return EnterFrequency(channel, rx, EnterRxFrequency);
}

Result<DocumentChanges> Document::SetTxFrequency(int channel, std::optional<Frequency> tx)
{
    return EnterFrequency(channel, tx, EnterTxFrequency);
}

Result<ChoiceOutcome> Document::ChooseForChannels(
    const std::vector<int>& channels, ChannelField field, const ChannelItem& item)
{
    if (const std::optional<Error> error = CheckChannels(channels))
        return *error;
    ChoiceOutcome outcome;
    MemoryImage next = Image();
    for (int channel : channels) {
        Channel edited = ReadChannel(next, channel, m_profile.band);
        if (!edited.Programmed())
            continue;
        if (!ChooseItem(edited, field, item)) {
            outcome.notOffered.push_back(channel);
            continue;
        }
        WriteChannel(next, channel, edited);
    }
    outcome.changes = Commit(next);
    return outcome;
}

Result<DocumentChanges> Document::ClearChannels(const std::vector<int>& channels)
{
    if (const std::optional<Error> error = CheckChannels(channels))
        return *error;
    MemoryImage next = Image();
    for (int channel : channels)
        WriteChannel(next, channel, Channel {});
    return Commit(next);
}

Result<DocumentChanges> Document::MoveChannels(const std::vector<int>& channels, int step)
{
    if (step != -1 && step != 1)
        return Error { ErrorCode::kOutOfRange, { std::to_string(step), "-1", "1" } };
    if (const std::optional<Error> error = CheckChannels(channels))
        return *error;
    std::vector<int> moved = channels;
    std::sort(moved.begin(), moved.end());
    moved.erase(std::unique(moved.begin(), moved.end()), moved.end());
    if (moved.empty())
        return DocumentChanges {};
    const int beyond = step < 0 ? moved.front() + step : moved.back() + step;
    if (const std::optional<Error> error = CheckChannels({ beyond }))
        return *error;
    // Upwards the first channel moves first, downwards the last, so that each
    // channel passes only rows that are not moving.
    MemoryImage next = Image();
    if (step < 0)
        for (int channel : moved)
            SwapChannels(next, channel, channel - 1);
    else
        for (auto channel = moved.rbegin(); channel != moved.rend(); ++channel)
            SwapChannels(next, *channel, *channel + 1);
    return Commit(next);
}

Result<DocumentChanges> Document::PutRawChannels(
    const std::vector<std::pair<int, RawChannel>>& rows)
{
    MemoryImage next = Image();
    for (const auto& [channel, raw] : rows) {
        if (const std::optional<Error> error = CheckChannels({ channel }))
            return *error;
        WriteRawChannel(next, channel, raw);
    }
    return Commit(next);
}

Result<DocumentChanges> Document::ImportChannels(const std::vector<std::pair<int, Channel>>& rows)
{
    MemoryImage next = Image();
    for (const auto& [channel, imported] : rows) {
        if (const std::optional<Error> error = CheckChannels({ channel }))
            return *error;
        WriteChannel(
            next, channel, ImportedChannel(ReadChannel(next, channel, m_profile.band), imported));
    }
    return Commit(next);
}

Result<DocumentChanges> Document::ChooseSetting(Settings::List list, int position)
{
    Settings settings = CurrentSettings();
    const std::vector<int> programmed = ProgrammedChannels();
    if (!SelectSettingPosition(settings, list, position, programmed))
        return Error { ErrorCode::kNoSuchItem,
            { std::to_string(position),
                std::to_string(SettingItemCount(settings, list, programmed)) } };
    MemoryImage next = Image();
    WriteSettings(next, settings);
    return Commit(next);
}

Result<DocumentChanges> Document::SetTimer(Settings::Timer timer, int seconds)
{
    if (seconds < 0 || seconds > Settings::kTimerMaximum)
        return Error { ErrorCode::kOutOfRange,
            { std::to_string(seconds), "0", std::to_string(Settings::kTimerMaximum) } };
    Settings settings = CurrentSettings();
    SetTimerSeconds(settings, timer, seconds);
    MemoryImage next = Image();
    WriteSettings(next, settings);
    return Commit(next);
}

DocumentChanges Document::EnterMessage(const MessageLines& lines)
{
    EmbeddedMessage message = Message();
    for (std::size_t line = 0; line < lines.size(); ++line)
        EnterMessageLine(message, static_cast<int>(line), lines[line]);
    MemoryImage next = Image();
    WriteEmbeddedMessage(next, message);
    return Commit(next);
}

DocumentChanges Document::PutImage(const MemoryImage& image) { return Commit(image); }

DocumentChanges Document::Undo()
{
    const Revision before = m_history.Current();
    m_history.Undo();
    return ChangesSince(before);
}

DocumentChanges Document::Redo()
{
    const Revision before = m_history.Current();
    m_history.Redo();
    return ChangesSince(before);
}

Result<DocumentChanges> Document::EnterFrequency(
    int channel, std::optional<Frequency> value, void (*enter)(Channel&, std::optional<Frequency>))
{
    if (const std::optional<Error> error = CheckChannels({ channel }))
        return *error;
    Channel edited = ChannelAt(channel);
    enter(edited, value);
    MemoryImage next = Image();
    WriteChannel(next, channel, edited);
    return Commit(next);
}

std::optional<Error> Document::CheckChannels(const std::vector<int>& channels) const
{
    for (int channel : channels)
        if (channel < 1 || channel > m_profile.channelCount)
            return Error { ErrorCode::kNoSuchChannel,
                { std::to_string(channel), std::to_string(m_profile.channelCount) } };
    return std::nullopt;
}

DocumentChanges Document::Commit(MemoryImage next)
{
    NormaliseImage(next, CurrentSettings(), m_profile.band);
    if (next == Image())
        return {};
    const Revision before = m_history.Current();
    m_history.Record({ next, before.document });
    return ChangesSince(before);
}

DocumentChanges Document::Start(MemoryImage next, Identity identity)
{
    NormaliseImage(next, CurrentSettings(), m_profile.band);
    identity.loaded = next;
    identity.reference = next;
    m_documents.push_back(identity);
    const Revision before = m_history.Current();
    m_history.Record({ next, m_documents.size() - 1 });
    return ChangesSince(before);
}

DocumentChanges Document::ChangesSince(const Revision& before) const
{
    DocumentChanges changes = ChangesBetween(before.image, Image());
    changes.document = before.document != m_history.Current().document;
    return changes;
}
