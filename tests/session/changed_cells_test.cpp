#include "session/changed_cells.h"

#include "core/channel_texts.h"
#include "session_documents.h"

#include <functional>
#include <string>
#include <utility>

namespace {

using Cells = std::vector<std::pair<int, ChannelField>>;

Cells Where(const std::vector<ChangedCell>& cells)
{
    Cells where;
    for (const ChangedCell& cell : cells)
        where.emplace_back(cell.channel, cell.field);
    return where;
}

// GridDocument as just written to the radio, so that its grid is the reference.
Document WrittenGridDocument()
{
    Document document = GridDocument();
    document.NoteWritten();
    return document;
}

TEST(ChangedCellsTest, MarksTheCellsWhoseTextDiffersFromTheReference)
{
    using F = ChannelField;
    const struct {
        const char* name;
        std::function<void(Document&)> edit;
        Cells marked;
    } kCases[] = {
        { "nothing edited", [](Document&) {}, {} },
        { "a frequency",
            [](Document& d) {
                EXPECT_TRUE(d.SetTxFrequency(1, Frequency::FromMegahertz(445)).Ok());
            },
            { { 1, F::kTxFrequency } } },
        { "an empty channel programmed",
            [](Document& d) {
                EXPECT_TRUE(d.SetRxFrequency(3, Frequency::FromMegahertz(442)).Ok());
            },
            { { 3, F::kRxFrequency }, { 3, F::kTxFrequency }, { 3, F::kDecode }, { 3, F::kEncode },
                { 3, F::kPower }, { 3, F::kBandwidth }, { 3, F::kScanAdd },
                { 3, F::kBusyLockout } } },
        // Its Tx Freq and Enc. showed nothing and still do.
        { "a receive-only channel cleared",
            [](Document& d) { EXPECT_TRUE(d.ClearChannels({ 2 }).Ok()); },
            { { 2, F::kRxFrequency }, { 2, F::kDecode }, { 2, F::kPower }, { 2, F::kBandwidth },
                { 2, F::kScanAdd }, { 2, F::kBusyLockout } } },
        { "an edit undone",
            [](Document& d) {
                EXPECT_TRUE(d.SetRxFrequency(16, std::nullopt).Ok());
                d.Undo();
            },
            {} },
        { "an edit taken back by hand",
            [](Document& d) {
                EXPECT_TRUE(d.SetTxFrequency(1, Frequency::FromMegahertz(445)).Ok());
                EXPECT_TRUE(d.SetTxFrequency(1, WrittenGridDocument().ChannelAt(1).tx).Ok());
            },
            {} },
    };
    for (const auto& test : kCases) {
        Document document = WrittenGridDocument();
        test.edit(document);
        const std::vector<ChangedCell> cells = ChangedCells(document, Language::kEnglish);
        EXPECT_EQ(Where(cells), test.marked) << test.name;
        // Each mark holds the text the reference showed in that cell.
        const Document reference = WrittenGridDocument();
        for (const ChangedCell& cell : cells)
            EXPECT_EQ(cell.before,
                ChannelTexts(reference.ChannelAt(cell.channel),
                    Language::kEnglish)[static_cast<std::size_t>(cell.field)])
                << test.name << " CH " << cell.channel;
    }
}

TEST(ChangedCellsTest, TipNamesTheTextBeforeOrEmptyInTheLanguage)
{
    Document document = WrittenGridDocument();
    ASSERT_TRUE(document.SetRxFrequency(1, Frequency::FromMegahertz(446)).Ok());
    ASSERT_TRUE(document.SetRxFrequency(3, Frequency::FromMegahertz(442)).Ok());
    const std::vector<ChangedCell> english = ChangedCells(document, Language::kEnglish);
    ASSERT_FALSE(english.empty());
    EXPECT_EQ(english.front().tip, "Before: " + english.front().before);
    EXPECT_EQ(english.back().before, "");
    EXPECT_EQ(english.back().tip, "Before: empty");
    const std::vector<ChangedCell> chinese = ChangedCells(document, Language::kChinese);
    EXPECT_EQ(chinese.back().tip, "原为：空");
}

TEST(ChangedCellsTest, ReferenceMovesOnOpenReadSaveAndWriteButNotOnUndo)
{
    const auto marks = [](const Document& d) { return ChangedCells(d, Language::kEnglish).size(); };
    Document document;
    const MemoryImage edited = GridDocument().Image();
    EXPECT_EQ(marks(document), 0u) << "new";
    document.PutImage(edited);
    EXPECT_GT(marks(document), 0u) << "edited";
    document.NoteWritten();
    EXPECT_EQ(marks(document), 0u) << "written";
    document.Undo();
    EXPECT_GT(marks(document), 0u) << "undone after the write";
    EXPECT_EQ(document.ReferenceImage(), edited) << "undo leaves the reference";
    document.Redo();
    document.New();
    EXPECT_EQ(marks(document), 0u) << "new";
    document.Undo();
    EXPECT_EQ(document.ReferenceImage(), edited) << "undoing New brings back its reference";
    document.Open(DefaultImage(), "a.dat");
    EXPECT_EQ(marks(document), 0u) << "opened";
    document.PutImage(edited);
    document.Saved("b.dat");
    EXPECT_EQ(marks(document), 0u) << "saved";
    document.PutImage(DefaultImage());
    document.TakeRead(edited);
    EXPECT_EQ(marks(document), 0u) << "read";
}

} // namespace
