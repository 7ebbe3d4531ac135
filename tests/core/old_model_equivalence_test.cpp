// Pins the typed model and the Document to the window's old binding (cell
// texts, the settings panel and their refresh and store) while both exist:
// for the same images, previous panels and edits, both give the same bytes
// and the same texts. This test goes when the old binding goes.
// The new headers come first: GCC's -Wshadow takes their scoped enumerators
// (Language::kEnglish) for shadows of the old global constants otherwise.
#include "core/channel_texts.h"
#include "core/document.h"
#include "core/frequency_field.h"
#include "core/settings_texts.h"
#include "core/shown_image.h"
#include "core/texts.h"
#include "files/chirp_reader.h"
#include "files/data_file.h"

#include "core/app_state.h"
#include "core/channel_binding.h"
#include "core/channel_entry.h"
#include "core/channel_operations.h"
#include "core/e2prom.h"
#include "core/freq_codec.h"
#include "core/settings_panel.h"
#include "core/text_table.h"
#include "core/tone_codec.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <random>

namespace {

using Programmed = std::array<bool, kChannelCount + 1>;
// The new model takes this band as an argument on every call, while the old calls take none and
// rely on InitBand, which UseLanguage runs.
const Band& kBand = kZq614.band;

// Texts are compared in both languages, since list items, tone names and cell texts depend on the
// language.
constexpr Language kLanguages[] = { Language::kEnglish, Language::kChinese };

// The old code reads the language from a global.
void UseLanguage(Language language)
{
    gbytLanguage = language == Language::kChinese ? kChinese : kEnglish;
    // Any test that picks a language for the old code also sets up its band before the first old
    // call.
    InitBand();
}

// ---- The old window, without widgets

Programmed OldProgrammed(const E2prom& image)
{
    // Index 0 stays false because channels count from 1, which is why the array has kChannelCount
    // + 1 entries.
    Programmed programmed {};
    // A channel counts as programmed when its old receive-frequency cell is not empty.
    for (int channel = 1; channel <= kChannelCount; ++channel)
        programmed[static_cast<std::size_t>(channel)]
            = !ReadChannelCells(image, channel)[kColRxFreq].empty();
    return programmed;
}

SettingsPanel FreshPanel()
{
    // Set up with no channel programmed: the panel of a window that has not shown any image yet.
    SettingsPanel panel;
    panel.Setup(Programmed {});
    return panel;
}

// Refresh, then store the display into the image, as the window's undo step
// after a refresh records it. `panel` goes from the state before to after.
E2prom OldShow(const E2prom& image, SettingsPanel& panel)
{
    // Refresh loads the image into the panel's lists and spinners, and Store writes the panel's
    // choices back into the copy. Any byte the panel would change just by showing the image
    // therefore differs from `image` in the result.
    panel.Refresh(image, OldProgrammed(image));
    E2prom stored = image;
    panel.Store(stored);
    // Each row is read from `image` and stored again, so whatever the old cells cannot hold
    // unchanged, such as a snapped frequency, also lands in the stored bytes.
    for (int channel = 1; channel <= kChannelCount; ++channel)
        StoreChannelCells(stored, channel, ReadChannelCells(image, channel));
    return stored;
}

// The panel of a window that showed `image` last, and what the new model
// calls that state.
struct PreviousPanel {
    // Names the state in failure messages.
    const char* name;
    // The panel in the state OldShow leaves after showing that earlier image.
    SettingsPanel panel;
    // The new model's view of the same earlier state, read from the same image.
    Settings settings;
};

std::vector<PreviousPanel> PreviousPanels()
{
    // Shows `image` in a fresh panel and pairs the resulting panel with ReadSettings of that
    // image, starting from empty Settings. Old and new then describe the same earlier window.
    const auto shownFrom = [](const char* name, E2prom image) {
        SettingsPanel panel = FreshPanel();
        OldShow(image, panel);
        return PreviousPanel { name, panel, ReadSettings(image, Settings {}) };
    };
    E2prom image;
    FillDefaultContent(image);
    // The fresh panel pairs with default Settings, the state before any image was shown. Index 1,
    // the default image, is what Shown and the language test use.
    std::vector<PreviousPanel> panels { { "fresh", FreshPanel(), Settings {} },
        shownFrom("default", image) };
    image[kPriorityAddr] = 1; // Fixed, Priority + Talk Back
    image[kRevertChannelAddr] = 3;
    image[kSqLevelAddr] = 7;
    panels.push_back(shownFrom("fixed", image));
    // The edits build on each other: "selected" still holds SQ level 7, and "no squelch" also
    // keeps priority 2 and revert 0.
    image[kPriorityAddr] = 2; // Selected, Priority
    image[kRevertChannelAddr] = 0;
    panels.push_back(shownFrom("selected", image));
    image[kSqLevelAddr] = 10; // a fresh panel keeps SQ Level without a selection
    panels.push_back(shownFrom("no squelch", image));
    return panels;
}

// Compares every settings list of the old panel with the new model's view built from `settings`,
// in items, selection and enabled state. A new list with no selection is compared as -1, the old
// panel's value for none.
void ExpectSameSettings(const SettingsPanel& panel, const Settings& settings,
    const std::vector<int>& programmed, Language language, const std::string& what)
{
    for (int index = 0; index < kSettingLists; ++index) {
        const SettingListState& old = panel.List(index);
        const SettingListView view = ViewSettingList(
            settings, Settings::kLists[static_cast<std::size_t>(index)], programmed, language);
        EXPECT_EQ(view.items, old.items) << what << " list " << index;
        EXPECT_EQ(view.selected.value_or(-1), old.selected) << what << " list " << index;
        EXPECT_EQ(view.enabled, old.enabled) << what << " list " << index;
    }
    // Each timer's seconds in the new model must equal the spinner at the same index, in
    // Settings::kTimers order.
    for (int index = 0; index < kSettingSpinners; ++index)
        EXPECT_EQ(TimerSeconds(settings, Settings::kTimers[index]), panel.Spinner(index))
            << what << " timer " << index;
}

void ExpectSameChannels(const E2prom& image, Language language, const std::string& what)
{
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        const ChannelCells old = ReadChannelCells(image, channel);
        const ChannelRowTexts texts = ChannelTexts(ReadChannel(image, channel, kBand), language);
        // The new row texts lack the old row's leading column, so old column c is compared with
        // new text c - 1. Both start at the receive frequency.
        for (int column = kColRxFreq; column < kChannelColumns; ++column)
            EXPECT_EQ(
                texts[static_cast<std::size_t>(column - 1)], old[static_cast<std::size_t>(column)])
                << what << " channel " << channel << " column " << column;
    }
}

// ---- Images

std::optional<E2prom> ReadFixture(const std::string& name)
{
    // A file that cannot be opened gives empty bytes, and whatever AcceptDataFile makes of them is
    // returned; Images reports a refused file as a failure.
    std::ifstream in(std::string(ZQ614_FUZZ_CORPUS) + "/" + name, std::ios::binary);
    const Bytes stored { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    return AcceptDataFile(stored);
}

void PutRecord(E2prom& image, int channel, const std::array<std::uint8_t, 16>& record)
{
    // With only a channel, RecordAddress gives the start of the record, and all 16 bytes are
    // overwritten.
    std::copy(record.begin(), record.end(), image.begin() + RecordAddress(channel));
}

// Odd bytes a radio or a hand-edited file may hold.
E2prom OddImage()
{
    E2prom image;
    FillDefaultContent(image);
    PutRecord(image, 1, // busy lockout bits 11, other flag bits set
        { 0x00, 0x25, 0x91, 0x43, 0x00, 0x25, 0x91, 0x43, 0x13, 0x20, 0x00, 0x80, 0xFF, 0xFF, 0x12,
            0x34 });
    PutRecord(image, 2, // non-BCD digits, DCS without bit 3, CTCSS 0.0
        { 0x00, 0x25, 0x91, 0x4A, 0x00, 0x25, 0x9B, 0x43, 0x13, 0xA0, 0x00, 0x00, 0x10, 0x00, 0xFF,
            0xFF });
    PutRecord(image, 3, // out of band both ways, tone high bytes 0x80 and over
        { 0x00, 0x00, 0x00, 0x48, 0x99, 0x99, 0x99, 0x39, 0x9E, 0x82, 0xFF, 0x02, 0x08, 0x10, 0x00,
            0x00 });
    PutRecord(image, 4, // exponents: 44E00006 and 1E000009; off the raster
        { 0x06, 0x00, 0xE0, 0x44, 0x09, 0x00, 0x00, 0x1E, 0xFE, 0x7F, 0x9E, 0x02, 0x00, 0x00, 0x00,
            0x00 });
    PutRecord(image, 5, // a transmit field partly erased; receive off the raster
        { 0x12, 0x31, 0x90, 0x43, 0x00, 0xFF, 0x91, 0x43, 0xFF, 0x02, 0x9E, 0xFF, 0x08, 0x20, 0x00,
            0x00 });
    PutRecord(image, 6, // an erased receive field with other bytes programmed
        { 0xFF, 0x25, 0x91, 0x43, 0x00, 0x25, 0x91, 0x43, 0x9E, 0x02, 0x9E, 0x02, 0x08, 0x20, 0x00,
            0x00 });
    // The settings bytes are set so that they disagree with each other and with the channels:
    // priority 0 next to a revert position, a priority channel that is empty, and 0xFF in both
    // bytes of the two delay fields.
    image[kScanAddAddr] = 0x5A;
    image[kSqLevelAddr] = 10;
    image[kPriorityAddr] = 0;
    image[kRevertChannelAddr] = 3;
    image[kPriorityChannelAddr] = 9; // an empty channel
    image[kTotAddr] = 0;
    image[kBeepAddr] = 7;
    image[kVoxDelayAddr] = 6;
    for (std::size_t address :
        { kDropoutDelayAddr, kDropoutDelayAddr + 1, kTxDwellAddr, kTxDwellAddr + 1 })
        image[address] = 0xFF;
    return image;
}

// A random nibble: mostly a digit, sometimes a letter other than E (the
// exponents are tried below).
std::uint8_t Nibble(std::mt19937& random)
{
    // One draw in 12 gives one of five letters, and the rest give a digit from 0 to 9. 0xE is left
    // out so that exponents, which the decoders read, come only from the cases built for them.
    constexpr std::uint8_t kLetters[] = { 0xA, 0xB, 0xC, 0xD, 0xF };
    if (random() % 12 == 0)
        return kLetters[random() % 5];
    return static_cast<std::uint8_t>(random() % 10);
}

std::uint8_t PickByte(std::mt19937& random, std::initializer_list<std::uint8_t> likely)
{
    // One draw in four gives any byte. The other three pick evenly from `likely`, so the listed
    // values turn up far more often than chance would give.
    if (random() % 4 == 0)
        return static_cast<std::uint8_t>(random());
    return *(likely.begin() + random() % likely.size());
}

E2prom RandomImage(std::mt19937& random)
{
    E2prom image;
    FillDefaultContent(image);
    for (int channel = 1; channel <= kChannelCount; ++channel) {
        const std::size_t record = RecordAddress(channel);
        // Bytes 0 to 3 are the receive field and 4 to 7 the transmit field. Each byte gets two
        // random nibbles, which mostly makes values far outside the band.
        for (std::size_t byte = 0; byte < 8; ++byte)
            image[record + byte] = static_cast<std::uint8_t>(Nibble(random) << 4 | Nibble(random));
        if (random() % 3 == 0) // a band of its own: 4xx MHz
            image[record + 3] = static_cast<std::uint8_t>(0x40 | random() % 8);
        // The same for the transmit field's top byte, so that some transmit frequencies fall in or
        // near the band.
        if (random() % 3 == 0)
            image[record + 7] = static_cast<std::uint8_t>(0x40 | random() % 8);
        // One channel in five gets one of its eight frequency bytes erased, which gives partly
        // programmed fields.
        if (random() % 5 == 0)
            image[record + random() % 8] = 0xFF;
        // Bytes 8–9 and 10–11 are each filled as a random low byte followed by a high byte that
        // mostly comes from the list.
        for (std::size_t byte : { 8, 10 }) {
            image[record + byte] = static_cast<std::uint8_t>(random());
            image[record + byte + 1]
                = PickByte(random, { 0x00, 0x02, 0x09, 0x28, 0xA9, 0x20, 0x80, 0xFF });
        }
        // Bytes 12 to 15 take any value.
        for (std::size_t byte = 12; byte < 16; ++byte)
            image[record + byte] = static_cast<std::uint8_t>(random());
    }
    image[kScanAddAddr] = static_cast<std::uint8_t>(random());
    image[kScanAddAddr + 1] = static_cast<std::uint8_t>(random());
    // Each one-byte setting mostly takes a value from the list, which mixes small values, a few
    // larger ones and the erased 0xFF, and now and then any byte.
    for (std::size_t address :
        { kVoiceAnnounceAddr, kTotAddr, kTotPreAlertAddr, kSqLevelAddr, kBatterySaveAddr, kBeepAddr,
            kVoxInhibitAddr, kVoxGainAddr, kVoxDelayAddr, kPriorityAddr, kRevertChannelAddr })
        image[address] = PickByte(random, { 0, 1, 2, 3, 4, 5, 6, 9, 10, 11, 40, 41, 0xFF });
    image[kPriorityChannelAddr] = PickByte(random, { 0, 1, 2, 5, 9, 16, 17, 0xFF });
    // Sets every byte from the first dropout-delay byte to the second tx-dwell byte, including any
    // bytes between the two fields.
    for (std::size_t address = kDropoutDelayAddr; address < kTxDwellAddr + 2; ++address)
        image[address] = PickByte(random, { 0x00, 0x01, 0x2C, 0x2D, 0xFF });
    return image;
}

std::vector<std::pair<std::string, E2prom>> Images()
{
    std::vector<std::pair<std::string, E2prom>> images;
    E2prom image;
    FillDefaultContent(image);
    images.emplace_back("default", image);
    for (const char* name : { "default.dat", "programmed.dat", "uncompressed.dat" }) {
        const std::optional<E2prom> fixture = ReadFixture(name);
        // A missing or refused fixture fails the test but lets the other images still run.
        EXPECT_TRUE(fixture) << name;
        if (fixture)
            images.emplace_back(name, *fixture);
    }
    image = OddImage();
    images.emplace_back("odd", image);
    image[kPriorityAddr] = 2; // Selected: a revert position 3 it lacks
    images.emplace_back("odd, priority selected", image);
    // The fixed seed makes the random images the same on every run, so a failure named "random 17"
    // can be reproduced.
    std::mt19937 random(614);
    for (int index = 0; index < 300; ++index)
        images.emplace_back("random " + std::to_string(index), RandomImage(random));
    return images;
}

// An image as the window shows it after `panel`.
E2prom Shown(const E2prom& image)
{
    // Index 1 is the panel after showing the default image. PreviousPanels is rebuilt on each
    // call, so every call starts from the same panel state.
    SettingsPanel panel = PreviousPanels()[1].panel;
    return OldShow(image, panel);
}

// ---- The tests

TEST(OldModelEquivalence, ShowingAnImageStoresTheSameBytesAndTexts)
{
    const auto images = Images();
    for (Language language : kLanguages) {
        UseLanguage(language);
        for (const PreviousPanel& previous : PreviousPanels()) {
            for (const auto& [name, image] : images) {
                const std::string what = name + " after " + previous.name;
                // A copy, since OldShow moves the panel on and every image must start from the
                // same earlier state.
                SettingsPanel panel = previous.panel;
                const E2prom old = OldShow(image, panel);
                MemoryImage shown = image;
                // NormaliseImage turns `shown` in place into the bytes the window would store, and
                // it returns the new model's settings. Those settings must then match the old
                // panel's lists and spinners.
                const Settings settings = NormaliseImage(shown, previous.settings, kBand);
                ASSERT_EQ(shown, old) << what;
                ExpectSameSettings(panel, settings, ListProgrammedChannels(image), language, what);
                ExpectSameChannels(image, language, what);
                // After any earlier state other than the default, normalising the result again
                // from default Settings must change no byte. The stored image no longer depends on
                // the earlier panel.
                if (previous.settings != Settings {}) {
                    MemoryImage again = shown;
                    NormaliseImage(again, Settings {}, kBand);
                    ASSERT_EQ(again, shown) << what << ": shown once is shown for good";
                }
            }
        }
    }
}

// The window rebuilds its lists in the other language and shows the image
// again: the image stays as it is, so a switch is no step of the Document.
TEST(OldModelEquivalence, ALanguageSwitchChangesNothing)
{
    const auto images = Images();
    for (const auto& [name, image] : images) {
        // The image is shown in Chinese first. The panel is then set up again for the programmed
        // channels of the shown image and shown in English, and this second show must store
        // exactly the same bytes.
        UseLanguage(Language::kChinese);
        SettingsPanel panel = PreviousPanels()[1].panel;
        const E2prom shown = OldShow(image, panel);
        UseLanguage(Language::kEnglish);
        panel.Setup(OldProgrammed(shown));
        ASSERT_EQ(OldShow(shown, panel), shown) << name;
    }
}

TEST(OldModelEquivalence, TextsAndTheDefaultImageAreTheSame)
{
    constexpr int kFirstNewText = 1552; // the errors of the Document's operations
    // Every text id from 1000 up to kFirstNewText must read the same through the new Text as
    // through the old GetText, in both languages.
    for (Language language : kLanguages)
        for (int base = 1000; base < kFirstNewText; ++base)
            ASSERT_EQ(Text(base, language),
                GetText(base, language == Language::kChinese ? kChinese : kEnglish))
                << base;
    E2prom image;
    FillDefaultContent(image);
    // The new default image must equal the one that the old FillDefaultContent writes.
    EXPECT_EQ(DefaultImage(), image);
}

TEST(OldModelEquivalence, EveryToneFieldReadsAndStoresTheSame)
{
    for (Language language : kLanguages) {
        UseLanguage(language);
        E2prom image;
        image.fill(0xFF);
        // All 65536 two-byte values are tried in channel 1's decode tone field, low byte first, in
        // each language.
        for (int value = 0; value < 0x10000; ++value) {
            const ToneField field { static_cast<std::uint8_t>(value & 0xFF),
                static_cast<std::uint8_t>(value >> 8) };
            image[RecordAddress(1, kDecodeToneByte)] = field[0];
            image[RecordAddress(1, kDecodeToneByte + 1)] = field[1];
            const std::string old = GetTone(image, 1, "Dec");
            const Tone tone = DecodeToneField(field);
            ASSERT_EQ(ToneText(tone, language), old) << value;
            E2prom stored = image;
            // The old text is stored again through SetTone, and the new encoding of the decoded
            // Tone must give those same two bytes. Byte values that share one text are therefore
            // compared by the bytes they become, not the bytes they came from.
            ASSERT_TRUE(SetTone(stored, 1, "Dec", old));
            const ToneField encoded = EncodeToneField(tone);
            ASSERT_EQ(encoded[0], stored[RecordAddress(1, kDecodeToneByte)]) << value;
            ASSERT_EQ(encoded[1], stored[RecordAddress(1, kDecodeToneByte + 1)]) << value;
        }
        // The new tone list must have the old list's length and, item by item, the same texts.
        const std::vector<std::string> oldList = GetToneList();
        ASSERT_EQ(ToneList().size(), oldList.size());
        for (std::size_t index = 0; index < oldList.size(); ++index)
            EXPECT_EQ(ToneText(ToneList()[index], language), oldList[index]) << index;
    }
}

TEST(OldModelEquivalence, FrequencyFieldsReadTheSame)
{
    UseLanguage(Language::kEnglish);
    E2prom image;
    image.fill(0xFF);
    std::mt19937 random(439);
    // Writes the field into channel 1's receive bytes and compares the new decode with the old
    // GetFreq text, where empty means not programmed. A readable field is also stored back through
    // the old SetFreq, and its bytes must equal the new encoding.
    const auto check = [&image](const FrequencyField& field) {
        std::copy(field.begin(), field.end(), image.begin() + RecordAddress(1));
        const std::optional<Frequency> read = DecodeFrequencyField(field, kBand);
        ASSERT_EQ(read ? FrequencyText(*read) : "", GetFreq(image, 1, "Rx")) << int(
            field[3]) << ' ' << int(field[2]) << ' ' << int(field[1]) << ' ' << int(field[0]);
        if (read) {
            E2prom stored = image;
            ASSERT_TRUE(SetFreq(stored, 1, "Rx", FrequencyText(*read)));
            const FrequencyField encoded = EncodeFrequencyField(*read);
            ASSERT_TRUE(
                std::equal(encoded.begin(), encoded.end(), stored.begin() + RecordAddress(1)));
        }
    };
    // 50000 fields of random nibbles. Every other field gets a top byte from kNearTheBand, so that
    // many of them land in the band or next to it.
    for (int index = 0; index < 50000; ++index) {
        FrequencyField field;
        for (std::uint8_t& byte : field)
            byte = static_cast<std::uint8_t>(Nibble(random) << 4 | Nibble(random));
        constexpr std::uint8_t kNearTheBand[] = { 0x39, 0x40, 0x43, 0x46, 0x47, 0x48 };
        if (index % 2 == 0) // 39x, 40x ... 48x MHz
            field[3] = kNearTheBand[random() % std::size(kNearTheBand)];
        check(field);
    }
    // An exponent within a double's range: the nibble E between digits.
    for (int index = 0; index < 20000; ++index) {
        std::array<std::uint8_t, 8> digits;
        for (std::uint8_t& digit : digits)
            digit = static_cast<std::uint8_t>(random() % 10);
        // digits[0] is the leading digit. The E goes at a position from 1 to 6, and zeros fill up
        // to position 5, so only digits 6 and 7 can be nonzero in the exponent. For example, mark
        // 3 gives d d d E 0 0 d d.
        const std::size_t mark = 1 + random() % 6;
        digits[mark] = 0xE;
        for (std::size_t digit = mark + 1; digit <= 5; ++digit)
            digits[digit] = 0; // an exponent of at most 99: no overflow
        FrequencyField field;
        // Digits pair into bytes from the top: digits 0 and 1 become field[3] and digits 6 and 7
        // become field[0], because the last byte in address order holds the leading digits.
        for (std::size_t i = 0; i < 4; ++i)
            field[3 - i] = static_cast<std::uint8_t>(digits[2 * i] << 4 | digits[2 * i + 1]);
        check(field);
    }
}

// A value that overflows a double is above the band, as any other value
// above it.
TEST(OldModelEquivalence, AnOverflowingExponentIsAboveTheBand)
{
    UseLanguage(Language::kEnglish);
    E2prom image;
    image.fill(0xFF);
    const FrequencyField field { 0x87, 0x79, 0xE9, 0x82 }; // "82E97987"
    std::copy(field.begin(), field.end(), image.begin() + RecordAddress(1));
    // Both decoders must turn the overflow into the upper edge, 470.00000.
    EXPECT_EQ(GetFreq(image, 1, "Rx"), "470.00000");
    EXPECT_EQ(FrequencyText(*DecodeFrequencyField(field, kBand)), "470.00000");
}

// CSV frequencies in hertz, as the CSV reader snaps them.
TEST(OldModelEquivalence, HertzAreFittedTheSame)
{
    UseLanguage(Language::kEnglish);
    std::mt19937 random(625);
    for (int index = 0; index < 50000; ++index) {
        // Hertz values from 399990000 to 470009999 reach a little past both band edges. The old
        // side gets each one as a count text with one decimal, so 439005625 Hz becomes
        // "43900562.5".
        const long long hertz = 399990000 + static_cast<long long>(random() % 70020000);
        const std::string count = std::to_string(hertz / 10) + "." + std::to_string(hertz % 10);
        ASSERT_EQ(FrequencyText(FitHertz(hertz, kBand)), RoundFreq(count)) << hertz;
    }
}

TEST(OldModelEquivalence, TypedFrequenciesAreReadTheSame)
{
    UseLanguage(Language::kEnglish);
    // The new reading must produce a frequency, and both its fitted text and its out-of-band flag
    // must equal the old entry's. Empty text is never passed here, since `texts` is seeded with it
    // but only the longer texts are checked.
    const auto check = [](const std::string& text) {
        const FrequencyEntry old = ReadFrequencyEntry(text);
        const TypedFrequency entry = ReadTypedFrequency(text, kBand);
        ASSERT_TRUE(entry.frequency) << text;
        ASSERT_EQ(FrequencyText(*entry.frequency), old.display) << '"' << text << '"';
        ASSERT_EQ(entry.outOfBand, old.outOfBand) << '"' << text << '"';
    };
    // Every text of up to four characters that the box admits.
    const std::string alphabet = "0123456789.";
    std::vector<std::string> texts { "" };
    // Each round extends only the texts one character shorter than the new length. That gives 11,
    // 121, 1331 and 14641 texts of lengths 1 to 4, which is 16104 checks.
    for (int length = 1; length <= 4; ++length) {
        std::vector<std::string> longer;
        for (const std::string& text : texts)
            if (static_cast<int>(text.size()) == length - 1)
                for (char c : alphabet)
                    longer.push_back(text + c);
        for (const std::string& text : longer)
            check(text);
        texts.insert(texts.end(), longer.begin(), longer.end());
    }
    // Longer ones up to the box's nine characters, most of them near the band.
    std::mt19937 random(470);
    for (int index = 0; index < 100000; ++index) {
        std::string text;
        // Three texts in four start with a whole number from 395 to 474, followed by a point seven
        // times in eight. The rest start empty. Characters are then added up to a length of 5 to
        // 9, a point about one time in twelve and otherwise a digit.
        if (index % 4 != 0)
            text = std::to_string(395 + random() % 80) + (random() % 8 ? "." : "");
        const std::size_t length = 5 + random() % 5;
        while (text.size() < length)
            text += random() % 12 ? alphabet[random() % 10] : '.';
        check(text.substr(0, 9));
    }
}

// The old grid's edits, then the undo step's store, against the Document.
TEST(OldModelEquivalence, EditsGiveTheSameBytes)
{
    UseLanguage(Language::kEnglish);
    const auto images = Images();
    // With every fixture loaded, the first 8 images are the default, the three files, the two odd
    // images, and random 0 and 1.
    for (std::size_t index = 0; index < 8 && index < images.size(); ++index) {
        // Each image is first brought to its shown state, so both sides start from the bytes the
        // window would hold, and Open must keep them unchanged.
        const E2prom shown = Shown(images[index].second);
        const std::string& name = images[index].first;
        Document start;
        start.Open(shown, "x.dat");
        ASSERT_EQ(start.Image(), shown) << name;

        // Typed frequencies, as the cell editor applies them.
        for (int channel : { 1, 2, 9 }) {
            for (const char* text : { "", "4", "439.00625", "470", "445.5" }) {
                for (bool receive : { true, false }) {
                    // The old side acts like the cell editor. Typing a receive frequency also adds
                    // the channel to the priority list, and clearing one removes it. The panel is
                    // stored first and the row last.
                    SettingsPanel panel = FreshPanel();
                    E2prom old = OldShow(shown, panel);
                    ChannelCells row = ReadChannelCells(old, channel);
                    const std::string typed = text;
                    if (receive && typed.empty()) {
                        ClearRxFreq(row);
                        panel.RemovePriorityChannel(channel);
                    } else if (receive) {
                        EnterRxFreq(row, ReadFrequencyEntry(typed).display);
                        panel.AddPriorityChannel(channel);
                    } else if (typed.empty()) {
                        ClearTxFreq(row);
                    } else {
                        EnterTxFreq(row, ReadFrequencyEntry(typed).display);
                    }
                    panel.Store(old);
                    StoreChannelCells(old, channel, row);

                    Document document = start;
                    // An empty text gives no frequency, which the Document takes as clearing the
                    // field.
                    const std::optional<Frequency> frequency
                        = ReadTypedFrequency(typed, kBand).frequency;
                    if (receive)
                        document.SetRxFrequency(channel, frequency);
                    else
                        document.SetTxFrequency(channel, frequency);
                    ASSERT_EQ(document.Image(), old)
                        << name << " channel " << channel << " \"" << typed << "\" " << receive;
                }
            }
        }

        // One column for all channels, item by item.
        const std::vector<int> all { 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };
        for (int column = kColDecode; column < kChannelColumns; ++column) {
            // Columns from kColDecode onward map to ChannelField with the same shift of one as the
            // row texts.
            const auto field = static_cast<ChannelField>(column - 1);
            // `any` is only a sample channel from which ListItems takes the choices that each
            // field offers.
            Channel any = NewChannel({ 43912500 });
            any.decode = Tone::Ctcss(670);
            const std::vector<ChannelItem> items = ListItems(any, field);
            // Lists of three items or fewer are tried in full, and longer ones only at the
            // positions the condition keeps.
            for (std::size_t position = 0; position < items.size(); ++position) {
                // Of the tones: none, the first and last CTCSS and DCS ones, and a sample.
                if (items.size() > 3 && position % 13 != 0 && position != 1 && position != 50
                    && position != 51 && position != 264)
                    continue;
                E2prom old = shown;
                // SetChannelsColumn returns the channels it skipped, which must equal the
                // Document's notOffered list. The old bytes are then shown through a fresh panel,
                // as the window stores them.
                const std::vector<int> skipped = SetChannelsColumn(
                    old, all, column, ChannelItemText(items[position], Language::kEnglish));
                SettingsPanel panel = FreshPanel();
                old = OldShow(old, panel);
                Document document = start;
                const Result<ChoiceOutcome> outcome
                    = document.ChooseForChannels(all, field, items[position]);
                ASSERT_EQ(document.Image(), old) << name << " column " << column;
                ASSERT_EQ(outcome.Value().notOffered, skipped) << name << " column " << column;
            }
        }

        // Moves, clearing, and every choice of every settings list.
        for (const std::vector<int>& selected :
            std::vector<std::vector<int>> { { 2 }, { 1, 2, 3 }, { 4, 9, 10 }, { 16 } }) {
            for (int step : { -1, 1 }) {
                // Moves that would push the selection past channel 1 or the last channel are
                // skipped.
                if ((step < 0 && selected.front() == 1)
                    || (step > 0 && selected.back() == kChannelCount))
                    continue;
                E2prom old = shown;
                // Moving up swaps in ascending order and moving down in descending order, so no
                // channel is swapped twice. For example, 4, 9, 10 moved down swaps 10 with 11,
                // then 9 with 10, then 4 with 5.
                if (step < 0)
                    for (int channel : selected)
                        SwapChannels(old, channel, channel - 1);
                else
                    for (auto channel = selected.rbegin(); channel != selected.rend(); ++channel)
                        SwapChannels(old, *channel, *channel + 1);
                SettingsPanel panel = FreshPanel();
                old = OldShow(old, panel);
                Document document = start;
                document.MoveChannels(selected, step);
                ASSERT_EQ(document.Image(), old) << name << " move " << step;
            }
            E2prom old = shown;
            ClearChannels(old, selected);
            SettingsPanel panel = FreshPanel();
            old = OldShow(old, panel);
            Document document = start;
            document.ClearChannels(selected);
            ASSERT_EQ(document.Image(), old) << name << " clear";
        }
        // Every position the old panel offers after showing the image is chosen once. The old
        // panel stores it, and ChooseSetting picks the same position in the Document.
        for (int list = 0; list < kSettingLists; ++list) {
            SettingsPanel shownPanel = FreshPanel();
            OldShow(shown, shownPanel);
            const int count = static_cast<int>(shownPanel.List(list).items.size());
            for (int position = 0; position < count; ++position) {
                SettingsPanel panel = shownPanel;
                ASSERT_TRUE(panel.Select(list, position));
                E2prom old = shown;
                // The old side stores only the panel here, with no further show.
                panel.Store(old);
                Document document = start;
                ASSERT_TRUE(document.ChooseSetting(
                    Settings::kLists[static_cast<std::size_t>(list)], position));
                ASSERT_EQ(document.Image(), old) << name << " list " << list << ':' << position;
            }
        }
    }
}

// A CHIRP CSV file imported as the command line and the window import it:
// the old binding stores each row's cells with the busy lockout of the base
// row.
TEST(OldModelEquivalence, ImportedChannelsGiveTheSameBytes)
{
    UseLanguage(Language::kEnglish);
    std::ifstream in(ZQ614_CSV_FIXTURE, std::ios::binary);
    const std::string text { std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>() };
    // The CSV is read once, and its channels are imported into each of the first 8 images.
    const CsvRead read = ReadChirpCsv(text);
    ASSERT_FALSE(read.channels.empty());
    const auto images = Images();
    for (std::size_t index = 0; index < 8 && index < images.size(); ++index) {
        const E2prom shown = Shown(images[index].second);
        E2prom old = shown;
        std::vector<std::pair<int, Channel>> rows;
        for (const CsvChannel& row : read.channels) {
            // `base` is the row as it now stands in `old`, including what earlier CSV rows for the
            // same location wrote.
            const ChannelCells base = ReadChannelCells(old, row.location);
            const ChannelRowTexts texts = ChannelTexts(row.channel, Language::kEnglish);
            ChannelCells cells;
            cells[kColChannel] = std::to_string(row.location);
            std::copy(texts.begin(), texts.end(), cells.begin() + kColRxFreq);
            // Busy lockout keeps the base row's value. It becomes BclText(0) when the base channel
            // was empty, or when the base holds BclText(2) and the imported row has no decode
            // tone.
            const bool lockoutWithoutTone
                = base[kColBcl] == BclText(2) && cells[kColDecode] == "None";
            cells[kColBcl]
                = base[kColRxFreq].empty() || lockoutWithoutTone ? BclText(0) : base[kColBcl];
            StoreChannelCells(old, row.location, cells);
            rows.emplace_back(row.location, row.channel);
        }
        SettingsPanel panel = FreshPanel();
        old = OldShow(old, panel);
        Document document;
        document.Open(shown, "x.dat");
        // The Document gets all rows in one ImportChannels call and must reach the same bytes as
        // the old row-by-row stores followed by one show.
        ASSERT_TRUE(document.ImportChannels(rows));
        EXPECT_EQ(document.Image(), old) << images[index].first;
    }
}

} // namespace
