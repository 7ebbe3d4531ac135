#include "core/channel_texts.h"
#include "core/document.h"

#include <gtest/gtest.h>

namespace {

using List = Settings::List;

Frequency Mhz(double megahertz) { return { static_cast<std::int64_t>(megahertz * 100000 + 0.5) }; }

ChannelRowTexts Row(const Document& document, int channel)
{
    return ChannelTexts(document.ChannelAt(channel), Language::kEnglish);
}

std::string Field(const Document& document, int channel, ChannelField field)
{
    return Row(document, channel)[static_cast<std::size_t>(field)];
}

// A file image with channels 1, 2 and 4 programmed and Priority CH. 2.
MemoryImage FileImage()
{
    MemoryImage image = DefaultImage();
    Channel first = NewChannel(Mhz(439.125));
    first.tx = Mhz(444.125);
    first.decode = Tone::Ctcss(670);
    first.encode = Tone::Ctcss(670);
    first.busyLockout = BusyLockout::kQtDqt;
    Channel second = NewChannel(Mhz(440));
    second.tx = std::nullopt;
    second.power = Power::kLow;
    second.busyLockout = BusyLockout::kCarrier;
    second.scanAdd = ScanAdd::kNo;
    Channel fourth = NewChannel(Mhz(450));
    fourth.encode = Tone::Dcs(023, false);
    WriteChannel(image, 1, first);
    WriteChannel(image, 2, second);
    WriteChannel(image, 4, fourth);
    image[RecordStart(1) + 14] = 0x12; // bytes the grid does not show
    image[0x161] = 2;
    image[0x13A] = 1; // VOX gain 1, so that the file is already as shown
    return image;
}

class DocumentTest : public testing::Test {
protected:
    void SetUp() override { m_document.Open(FileImage(), "/data/radio.dat"); }

    Document m_document;
};

TEST(NewDocument, IsUntitledUnchangedAndDiffersOnlyInTheShownVoxGain)
{
    const Document document;
    EXPECT_EQ(document.FileName(), "Untitled.dat");
    EXPECT_EQ(document.Origin(), DocumentOrigin::kNew);
    EXPECT_TRUE(document.NeedsSaveAs());
    EXPECT_FALSE(document.HasUnsavedEdits());
    EXPECT_FALSE(document.CanUndo());
    MemoryImage shown = DefaultImage();
    shown[0x13A] = 0;
    EXPECT_EQ(document.Image(), shown);
    EXPECT_EQ(document.SavedImage(), DefaultImage());
    EXPECT_TRUE(document.DiffersFromSaved()); // the question before Open asks
    const Settings settings = document.CurrentSettings();
    for (List list : Settings::kLists) {
        if (list != List::kPriorityChannel) {
            EXPECT_TRUE(SettingPosition(settings, list, {})) << static_cast<int>(list);
        }
    }
}

TEST_F(DocumentTest, OpeningShowsTheFileAndNamesIt)
{
    EXPECT_EQ(m_document.FileName(), "/data/radio.dat");
    EXPECT_FALSE(m_document.NeedsSaveAs());
    EXPECT_FALSE(m_document.DiffersFromSaved());
    EXPECT_EQ(m_document.ProgrammedChannels(), (std::vector<int> { 1, 2, 4 }));
    EXPECT_EQ(Row(m_document, 1),
        (ChannelRowTexts {
            "439.12500", "444.12500", "67.0", "67.0", "High", "Wide", "Yes", "QT/DQT" }));
    EXPECT_EQ(m_document.CurrentSettings().priorityChannel, 2);
}

TEST_F(DocumentTest, TypedFrequenciesFollowTheEntryRules)
{
    DocumentChanges changes = m_document.SetRxFrequency(3, Mhz(400)).Value();
    EXPECT_EQ(changes.channels, (std::vector<int> { 3 }));
    EXPECT_TRUE(changes.settings) << "Priority CH. offers channel 3 now";
    EXPECT_EQ(Row(m_document, 3),
        (ChannelRowTexts {
            "400.00000", "400.00000", "None", "None", "High", "Wide", "Yes", "Off" }));

    changes = m_document.SetRxFrequency(3, Mhz(400)).Value();
    EXPECT_FALSE(changes.Any()) << "the same value is no step";

    m_document.SetTxFrequency(1, std::nullopt);
    EXPECT_EQ(Field(m_document, 1, ChannelField::kEncode), "");
    for (std::size_t offset : { 4, 5, 6, 7, 10, 11 })
        EXPECT_EQ(m_document.Image()[RecordStart(1) + offset], 0xFF) << offset;
    EXPECT_EQ(m_document.Image()[RecordStart(1) + 14], 0x12);
    m_document.SetTxFrequency(1, Mhz(445));
    EXPECT_EQ(Field(m_document, 1, ChannelField::kEncode), "None");

    // Emptying the priority channel leaves Priority CH. without a channel.
    changes = m_document.SetRxFrequency(2, std::nullopt).Value();
    EXPECT_TRUE(changes.settings);
    EXPECT_FALSE(m_document.CurrentSettings().priorityChannel);
    EXPECT_EQ(m_document.Image()[0x161], 0xFF);
    EXPECT_EQ(Row(m_document, 2), ChannelRowTexts {});

    const Result<DocumentChanges> refused = m_document.SetRxFrequency(17, Mhz(440));
    ASSERT_FALSE(refused);
    EXPECT_EQ(refused.Failure(), (Error { ErrorCode::kNoSuchChannel, { "17", "16" } }));
}

TEST_F(DocumentTest, ListChoicesSkipChannelsThatDoNotOfferThem)
{
    const std::vector<int> selected { 1, 2, 3, 4 }; // 3 is empty
    Result<ChoiceOutcome> outcome
        = m_document.ChooseForChannels(selected, ChannelField::kBusyLockout, BusyLockout::kQtDqt);
    EXPECT_EQ(outcome.Value().notOffered, (std::vector<int> { 2, 4 }));
    EXPECT_TRUE(outcome.Value().changes.channels.empty()) << "channel 1 had QT/DQT already";

    outcome = m_document.ChooseForChannels(selected, ChannelField::kEncode, Tone::Dcs(0754, true));
    EXPECT_EQ(outcome.Value().notOffered, (std::vector<int> { 2 }));
    EXPECT_EQ(outcome.Value().changes.channels, (std::vector<int> { 1, 4 }));
    EXPECT_EQ(Field(m_document, 1, ChannelField::kEncode), "D754I");

    outcome = m_document.ChooseForChannels(selected, ChannelField::kPower, Power::kLow);
    EXPECT_TRUE(outcome.Value().notOffered.empty());
    EXPECT_FALSE(m_document.ChannelAt(3).Programmed()) << "an empty channel stays empty";
    EXPECT_EQ(m_document.Image()[RecordStart(1) + 14], 0x12);

    outcome = m_document.ChooseForChannels({ 1 }, ChannelField::kDecode, Tone::None());
    EXPECT_EQ(Field(m_document, 1, ChannelField::kBusyLockout), "Off");
}

TEST_F(DocumentTest, MovingSwapsWholeRecordsAndThePriorityFollows)
{
    const MemoryImage before = m_document.Image();
    const RawChannel first = ReadRawChannel(before, 1);
    const RawChannel second = ReadRawChannel(before, 2);
    const DocumentChanges changes = m_document.MoveChannels({ 2 }, -1).Value();
    EXPECT_EQ(changes.channels, (std::vector<int> { 1, 2 }));
    EXPECT_EQ(ReadRawChannel(m_document.Image(), 1), second);
    EXPECT_EQ(ReadRawChannel(m_document.Image(), 2), first);
    EXPECT_EQ(m_document.CurrentSettings().priorityChannel, 1);
    m_document.MoveChannels({ 1 }, 1);
    EXPECT_EQ(m_document.Image(), before) << "moving back restores every byte";

    // A block passes the row in front of it, which takes the place behind.
    m_document.MoveChannels({ 2, 3, 4 }, -1);
    EXPECT_EQ(m_document.ProgrammedChannels(), (std::vector<int> { 1, 3, 4 }));
    EXPECT_EQ(Field(m_document, 4, ChannelField::kRxFrequency), "439.12500");
    EXPECT_EQ(m_document.CurrentSettings().priorityChannel, 1);

    const MemoryImage kept = m_document.Image();
    EXPECT_FALSE(m_document.MoveChannels({ 1, 2 }, -1));
    EXPECT_FALSE(m_document.MoveChannels({ 16 }, 1));
    EXPECT_FALSE(m_document.MoveChannels({ 5 }, 2));
    EXPECT_EQ(m_document.Image(), kept);
}

TEST_F(DocumentTest, ClearingAndPastingRecords)
{
    const RawChannel copied = ReadRawChannel(m_document.Image(), 1);
    m_document.ClearChannels({ 1, 4 });
    EXPECT_EQ(m_document.ProgrammedChannels(), (std::vector<int> { 2 }));

    m_document.PutRawChannels({ { 9, copied } });
    EXPECT_EQ(ReadRawChannel(m_document.Image(), 9), copied);

    // Pasted bytes are shown as the grid shows them: a DCS tone without its
    // bit 3 gets it, a record whose receive field is erased is erased whole.
    RawChannel odd = copied;
    odd.bytes[8] = 0x13;
    odd.bytes[9] = 0x20;
    RawChannel unprogrammed = copied;
    unprogrammed.bytes[0] = 0xFF;
    m_document.PutRawChannels({ { 10, odd }, { 11, unprogrammed } });
    EXPECT_EQ(m_document.Image()[RecordStart(10) + 9], 0x28);
    EXPECT_EQ(m_document.Image()[RecordStart(10) + 14], 0x12);
    EXPECT_EQ(m_document.Image()[RecordStart(11) + 14], 0xFF);
    EXPECT_FALSE(m_document.PutRawChannels({ { 1, copied }, { 0, copied } }));
    EXPECT_FALSE(m_document.ChannelAt(1).Programmed()) << "a refused paste changes nothing";
}

TEST_F(DocumentTest, ImportedChannelsTakeTheBusyLockoutOfTheirBase)
{
    const struct {
        int channel; // the base: 1 QT/DQT, 2 Carrier, 3 empty
        Tone decode;
        const char* lockout;
    } cases[] = {
        { 1, Tone::Ctcss(885), "QT/DQT" },
        { 1, Tone::None(), "Off" },
        { 2, Tone::None(), "Carrier" },
        { 3, Tone::Ctcss(885), "Off" },
    };
    for (const auto& c : cases) {
        Document document;
        document.Open(FileImage(), "radio.dat");
        Channel imported = NewChannel(Mhz(445));
        imported.decode = c.decode;
        imported.busyLockout = BusyLockout::kCarrier; // not read: CSV has no lockout
        if (c.channel == 3)
            imported.busyLockout = BusyLockout::kQtDqt;
        document.ImportChannels({ { c.channel, imported } });
        EXPECT_EQ(Field(document, c.channel, ChannelField::kBusyLockout), c.lockout) << c.channel;
        EXPECT_EQ(Field(document, c.channel, ChannelField::kRxFrequency), "445.00000");
    }
}

TEST_F(DocumentTest, SettingsChoicesFollowThePanelRules)
{
    DocumentChanges changes = m_document.ChooseSetting(List::kPriority, 1).Value();
    EXPECT_TRUE(changes.settings);
    EXPECT_TRUE(changes.channels.empty());
    m_document.ChooseSetting(List::kRevertChannel, 3);
    m_document.ChooseSetting(List::kPriority, 2);
    EXPECT_EQ(m_document.CurrentSettings().revertChannel, RevertChannel::kPriorityTalkBack);
    EXPECT_EQ(m_document.Image()[0x164], 1);

    const Result<DocumentChanges> noItem = m_document.ChooseSetting(List::kRevertChannel, 2);
    ASSERT_FALSE(noItem);
    EXPECT_EQ(noItem.Failure(), (Error { ErrorCode::kNoSuchItem, { "2", "2" } }));

    ASSERT_TRUE(m_document.SetTimer(Settings::Timer::kDropoutDelay, 300));
    EXPECT_EQ(m_document.Image()[0x165], 0x2C);
    EXPECT_EQ(m_document.Image()[0x166], 0x01);
    EXPECT_FALSE(m_document.SetTimer(Settings::Timer::kTxDwell, 301));
    EXPECT_FALSE(m_document.SetTimer(Settings::Timer::kTxDwell, -1));
}

TEST_F(DocumentTest, TheMessageIsOneStep)
{
    const DocumentChanges changes = m_document.EnterMessage({ "HELLO", "" });
    EXPECT_TRUE(changes.message);
    EXPECT_FALSE(changes.settings);
    EXPECT_EQ(MessageLineText(m_document.Message(), 0), "HELLO");
    m_document.Undo();
    EXPECT_EQ(MessageLineText(m_document.Message(), 0), "");
}

// Lines entered as they show leave the file's bytes (CR, LF, bytes behind an
// early end mark) and the document unchanged; an edited line does not touch
// the other.
TEST_F(DocumentTest, AMessageEnteredAsShownChangesNothing)
{
    MemoryImage image = FileImage();
    std::string first(32, '\xFF');
    first.replace(0, 9, "AB\r\n\xFFjunk").replace(16, 4, "CD\nE");
    std::string second(32, '\xFF');
    second.replace(16, 16, "second half only");
    std::copy(first.begin(), first.end(), image.begin() + 0x300);
    std::copy(second.begin(), second.end(), image.begin() + 0x320);
    m_document.Open(image, "/data/message.dat");
    m_document.ForgetHistory();
    const MessageLines shown
        = { MessageLineText(m_document.Message(), 0), MessageLineText(m_document.Message(), 1) };
    ASSERT_EQ(shown[0], "AB\r\nCD\nE");

    EXPECT_FALSE(m_document.EnterMessage(shown).Any());
    EXPECT_EQ(m_document.Image(), image);
    EXPECT_FALSE(m_document.CanUndo());
    EXPECT_FALSE(m_document.HasUnsavedEdits());

    EXPECT_TRUE(m_document.EnterMessage({ shown[0], "edited" }).message);
    EXPECT_EQ(
        std::string(m_document.Image().begin() + 0x300, m_document.Image().begin() + 0x320), first);
    EXPECT_EQ(MessageLineText(m_document.Message(), 1), "edited");
    EXPECT_EQ(m_document.Image()[0x326], 0xFF);
}

TEST_F(DocumentTest, UndoAndRedoWalkTheEdits)
{
    const MemoryImage opened = m_document.Image();
    m_document.SetRxFrequency(3, Mhz(445));
    const MemoryImage edited = m_document.Image();
    m_document.ChooseSetting(List::kSqLevel, 9);
    ASSERT_TRUE(m_document.CanUndo());

    DocumentChanges changes = m_document.Undo();
    EXPECT_TRUE(changes.settings);
    EXPECT_TRUE(changes.channels.empty());
    EXPECT_EQ(m_document.Image(), edited);
    changes = m_document.Undo();
    EXPECT_EQ(changes.channels, (std::vector<int> { 3 }));
    EXPECT_EQ(m_document.Image(), opened);
    EXPECT_TRUE(m_document.Redo().settings);
    EXPECT_EQ(m_document.Image(), edited);

    m_document.ClearChannels({ 1 }); // a new edit forgets what could be redone
    EXPECT_FALSE(m_document.CanRedo());
    EXPECT_FALSE(m_document.Redo().Any());
}

TEST_F(DocumentTest, UndoingAnOpenBringsBackTheDocumentBefore)
{
    m_document.SetRxFrequency(3, Mhz(445));
    MemoryImage other = DefaultImage();
    other[0x134] = 10; // SQ Level 10: the list keeps what it showed
    const DocumentChanges opened = m_document.Open(other, "/data/other.dat");
    EXPECT_TRUE(opened.document);
    EXPECT_EQ(opened.channels, (std::vector<int> { 1, 2, 3, 4 }));
    EXPECT_EQ(m_document.CurrentSettings().sqLevel, 3);
    EXPECT_EQ(m_document.SavedImage(), other);
    EXPECT_TRUE(m_document.DiffersFromSaved());
    EXPECT_FALSE(m_document.HasUnsavedEdits());

    EXPECT_TRUE(m_document.Undo().document);
    EXPECT_EQ(m_document.FileName(), "/data/radio.dat");
    EXPECT_EQ(m_document.SavedImage(), FileImage());
    EXPECT_EQ(Field(m_document, 3, ChannelField::kRxFrequency), "445.00000");
    EXPECT_TRUE(m_document.HasUnsavedEdits());
    m_document.Undo();
    EXPECT_FALSE(m_document.HasUnsavedEdits()) << "back at the opened state";
    m_document.Redo();
    EXPECT_TRUE(m_document.Redo().document);
    EXPECT_EQ(m_document.FileName(), "/data/other.dat");
}

TEST_F(DocumentTest, APutImageIsOneEditOfTheSameDocument)
{
    MemoryImage image = FileImage();
    image[0x134] = 10; // SQ Level 10: the list keeps what it showed
    image[0x300] = 'A';
    m_document.Saved("/data/saved.dat");
    const DocumentChanges put = m_document.PutImage(image);
    EXPECT_FALSE(put.document);
    EXPECT_TRUE(put.message);
    EXPECT_EQ(m_document.FileName(), "/data/saved.dat");
    EXPECT_EQ(m_document.Image()[0x134], 3);
    EXPECT_TRUE(m_document.HasUnsavedEdits());
    EXPECT_FALSE(m_document.PutImage(m_document.Image()).Any());
    m_document.Undo();
    EXPECT_FALSE(m_document.HasUnsavedEdits());
}

TEST_F(DocumentTest, ForgettingTheHistoryKeepsTheDocument)
{
    m_document.SetRxFrequency(3, Mhz(445));
    m_document.Undo();
    m_document.ForgetHistory();
    EXPECT_FALSE(m_document.CanUndo());
    EXPECT_FALSE(m_document.CanRedo());
    EXPECT_EQ(m_document.FileName(), "/data/radio.dat");
    EXPECT_FALSE(m_document.HasUnsavedEdits());
    EXPECT_FALSE(m_document.Undo().Any());
}

TEST_F(DocumentTest, NewKeepsTheNameAndSaveWritesToIt)
{
    m_document.New();
    EXPECT_EQ(m_document.FileName(), "/data/radio.dat");
    EXPECT_FALSE(m_document.NeedsSaveAs());
    EXPECT_EQ(m_document.SavedImage(), DefaultImage());
    EXPECT_TRUE(m_document.ProgrammedChannels().empty());
    EXPECT_FALSE(m_document.HasUnsavedEdits());
    EXPECT_TRUE(m_document.Undo().document);
    EXPECT_EQ(m_document.ProgrammedChannels(), (std::vector<int> { 1, 2, 4 }));
}

TEST_F(DocumentTest, NewWithContentIsOneStepBackToTheDocumentBefore)
{
    m_document.SetRxFrequency(3, Mhz(445));
    MemoryImage content = DefaultImage();
    WriteChannel(content, 1, NewChannel(Mhz(446.00625)));
    EXPECT_TRUE(m_document.New(content).document);
    EXPECT_EQ(m_document.ProgrammedChannels(), (std::vector<int> { 1 }));
    EXPECT_EQ(m_document.FileName(), "/data/radio.dat");
    EXPECT_EQ(m_document.SavedImage(), DefaultImage());
    EXPECT_TRUE(m_document.DiffersFromSaved()) << "Open asks before the new content goes";
    EXPECT_TRUE(m_document.Undo().document);
    EXPECT_EQ(m_document.ProgrammedChannels(), (std::vector<int> { 1, 2, 3, 4 }));
    EXPECT_EQ(m_document.SavedImage(), FileImage());
}

TEST_F(DocumentTest, AReadReplacesTheTransferredRangesAndKeepsTheSnapshot)
{
    MemoryImage radio;
    radio.fill(0x00);
    MemoryImage before = m_document.Image();
    before[0x180] = 0x5A; // not transferred: stays
    m_document.Open(before, "/data/radio.dat");
    m_document.SetRxFrequency(3, Mhz(445));

    const DocumentChanges read = m_document.TakeRead(radio);
    EXPECT_TRUE(read.document);
    EXPECT_EQ(m_document.FileName(), "ZQ-614.dat");
    EXPECT_EQ(m_document.Origin(), DocumentOrigin::kRadio);
    EXPECT_TRUE(m_document.NeedsSaveAs());
    EXPECT_EQ(m_document.SavedImage(), before) << "a read keeps the snapshot";
    EXPECT_TRUE(m_document.DiffersFromSaved());
    EXPECT_FALSE(m_document.HasUnsavedEdits());
    EXPECT_EQ(m_document.Image()[0x180], 0x5A);
    EXPECT_EQ(m_document.Image()[0x340], 0xFF);
    EXPECT_EQ(m_document.Image()[0x000], 0x00);
    EXPECT_EQ(m_document.Image()[0x33F], 0x00);
    EXPECT_EQ(m_document.ProgrammedChannels().size(), 16u);

    m_document.Saved("/data/read.dat");
    EXPECT_EQ(m_document.Origin(), DocumentOrigin::kFile);
    EXPECT_EQ(m_document.SavedImage(), m_document.Image());
    EXPECT_FALSE(m_document.DiffersFromSaved());
    m_document.Undo();
    EXPECT_EQ(m_document.FileName(), "/data/radio.dat");
    EXPECT_TRUE(m_document.HasUnsavedEdits());
    m_document.Redo();
    EXPECT_FALSE(m_document.HasUnsavedEdits()) << "as saved";
    EXPECT_FALSE(m_document.DiffersFromSaved());
}

} // namespace
