// A whole session as a second front end would run it, through the Document,
// the data file layer on bytes and the clone protocol alone (no Qt, no port,
// no file system): open a file, edit a cell by the entry rules, undo, read the
// virtual radio, save, and check the bytes saved.
#include "core/document.h"
#include "core/frequency.h"
#include "files/data_file.h"
#include "link/clone_transfer.h"
#include "sim/radio_model.h"

#include <gtest/gtest.h>

#include <deque>
#include <optional>

namespace {

// Drives a transfer against the radio model: what is sent reaches the radio
// at once, its answers come back before any timer fires, and of two armed
// timers the one with the shorter delay fires first. Returns true when the
// transfer completed.
bool RunTransfer(CloneTransfer& transfer, RadioModel& radio, CloneActions actions)
{
    std::deque<CloneBytes> line;
    constexpr int kNotArmed = -1;
    int step = kNotArmed; // the delays the timers were armed with
    int failure = kNotArmed;
    bool completed = false;
    for (int event = 0; event < 100000; ++event) {
        for (const CloneAction& action : actions) {
            switch (action.kind) {
            case CloneAction::Kind::kSend:
                for (RadioModel::Reply& reply :
                    radio.Feed(action.bytes.data(), action.bytes.size()))
                    line.push_back(std::move(reply.bytes));
                break;
            case CloneAction::Kind::kArmStepTimer:
                step = action.value;
                break;
            case CloneAction::Kind::kStopStepTimer:
                step = kNotArmed;
                break;
            case CloneAction::Kind::kArmFailureTimer:
                failure = action.value;
                break;
            case CloneAction::Kind::kStopFailureTimer:
                failure = kNotArmed;
                break;
            case CloneAction::Kind::kCompleted:
                completed = true;
                break;
            case CloneAction::Kind::kFailed:
                ADD_FAILURE() << CloneErrorText(*action.failure, Language::kEnglish);
                break;
            default:
                break;
            }
        }
        if (!line.empty()) {
            const CloneBytes bytes = std::move(line.front());
            line.pop_front();
            actions = transfer.OnReceived(bytes.data(), bytes.size());
        } else if (step != kNotArmed && (failure == kNotArmed || step <= failure)) {
            step = kNotArmed;
            actions = transfer.OnStepTimer();
        } else if (failure != kNotArmed) {
            failure = kNotArmed;
            actions = transfer.OnFailureTimer();
        } else {
            break;
        }
    }
    return completed && transfer.CurrentOutcome() == CloneTransfer::Outcome::kCompleted;
}

// A memory as the program stores it, with channel `channel` on `frequency`.
MemoryImage ImageWithChannel(int channel, Frequency frequency)
{
    Document document;
    EXPECT_TRUE(document.SetRxFrequency(channel, frequency).Ok());
    return document.Image();
}

bool InClonedRanges(std::size_t address)
{
    for (const AddressRange& range : kZq614.clone.ranges)
        if (address >= range.begin && address < range.end)
            return true;
    return false;
}

TEST(WholeSession, OpenEditUndoReadSaveThroughTheDocumentAndTheProtocol)
{
    const Band& band = kZq614.band;
    // The file: channel 2 on 446.00625 MHz, and a byte outside the cloned
    // ranges that only the file holds.
    MemoryImage fileImage = ImageWithChannel(2, { 44600625 });
    fileImage[0x190] = 0x5A;
    const Bytes stored = EncodeDataFile(fileImage);

    // Open.
    const std::optional<MemoryImage> opened = AcceptDataFile(stored);
    ASSERT_TRUE(opened);
    Document document;
    document.Open(*opened, "session.dat");
    const MemoryImage openedAsShown = document.Image();
    EXPECT_EQ(document.ChannelAt(2).rx, Frequency { 44600625 });

    // Edit a cell as typed: "471" lies above the band, so the front end warns
    // and the channel gets the upper band edge.
    const TypedFrequency typed = ReadTypedFrequency("471", band);
    EXPECT_TRUE(typed.outOfBand);
    ASSERT_TRUE(document.SetRxFrequency(5, typed.frequency).Ok());
    EXPECT_EQ(document.ChannelAt(5).rx, band.high);
    EXPECT_EQ(document.ChannelAt(5).tx, band.high);
    EXPECT_TRUE(document.HasUnsavedEdits());

    // Undo.
    ASSERT_TRUE(document.CanUndo());
    document.Undo();
    EXPECT_FALSE(document.ChannelAt(5).Programmed());
    EXPECT_EQ(document.Image(), openedAsShown);

    // Read the radio: channel 7 on 438.50000 MHz.
    const MemoryImage radioMemory = ImageWithChannel(7, { 43850000 });
    RadioModel radio(kZq614, radioMemory);
    CloneTransfer transfer(kZq614);
    ASSERT_TRUE(RunTransfer(
        transfer, radio, transfer.Start(CloneDirection::kRead, document.Image(), true)));
    EXPECT_EQ(radio.EndedSessions(), 2); // the read and its verification
    document.TakeRead(transfer.Image());
    EXPECT_EQ(document.Origin(), DocumentOrigin::kRadio);
    EXPECT_EQ(document.ChannelAt(7).rx, Frequency { 43850000 });
    EXPECT_FALSE(document.ChannelAt(2).Programmed());

    // Save, and check the bytes.
    const Bytes saved = EncodeDataFile(document.Image());
    document.Saved("session.dat");
    EXPECT_FALSE(document.HasUnsavedEdits());
    const std::optional<MemoryImage> reopened = AcceptDataFile(saved);
    ASSERT_TRUE(reopened);
    for (std::size_t address = 0; address < reopened->size(); ++address) {
        const std::uint8_t expected
            = InClonedRanges(address) ? radioMemory[address] : openedAsShown[address];
        ASSERT_EQ((*reopened)[address], expected) << "at " << HexText(address, 4);
    }
    EXPECT_EQ((*reopened)[0x190], 0x5A);
}

} // namespace
