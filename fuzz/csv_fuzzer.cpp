// Arbitrary text as CHIRP CSV, read as a file or as pasted rows, with commas
// or tabs. Whatever is read and imported must survive an export and a second
// import unchanged: the second read rejects nothing and gives the same image
// and the same export.
//
// The first byte chooses the reading; the rest is the text.
//   bit 0: tab (else comma) separators
//   bit 1: pasted rows (Location not read, placed from a channel on)
//   bit 2: pasted rows whose separator is found from the first line
//   bits 3-6: the channel pasted rows start from (1-16)
//   bit 7: Chinese texts in the cells (else English)
#include "core/app_state.h"
#include "files/channel_clipboard.h"
#include "files/chirp_csv.h"

#include <cstdlib>

namespace {

E2prom Imported(const std::vector<CsvChannel>& channels)
{
    E2prom image;
    FillDefaultContent(image);
    ImportCsvChannels(image, channels);
    return image;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t flags = data[0];
    const std::string text(reinterpret_cast<const char*>(data) + 1, size - 1);
    const char separator = (flags & 0x01) ? kCsvTab : kCsvComma;
    const bool pasted = (flags & 0x02) != 0;
    gbytLanguage = (flags & 0x80) ? kChinese : kEnglish;
    InitBand();

    CsvRead read;
    if (!pasted) {
        read = ReadChirpCsv(text, separator, CsvLocation::kRequired);
    } else {
        read = (flags & 0x04) ? ReadPastedChannels(text)
                              : ReadChirpCsv(text, separator, CsvLocation::kIgnored);
        PlacePastedChannels(read, 1 + ((flags >> 3) & 0x0F));
    }
    for (const CsvChannel& channel : read.channels)
        if (channel.location < (pasted ? 1 : 0) || channel.location > kChannelCount)
            std::abort();

    const E2prom first = Imported(read.channels);
    const std::string exported = ExportChannelsCsv(first, separator);
    const CsvRead again = ReadChirpCsv(exported, separator, CsvLocation::kRequired);
    if (again.HasRejected())
        std::abort();
    const E2prom second = Imported(again.channels);
    if (second != first || ExportChannelsCsv(second, separator) != exported)
        std::abort();
    return 0;
}
