// Arbitrary text as CHIRP CSV, read as a file or as pasted rows, with commas
// or tabs. Whatever is read and imported must survive an export and a second
// import unchanged: the second read rejects nothing and gives the same image
// and the same export. Every problem can be worded.
//
// The first byte chooses the reading; the rest is the text.
//   bit 0: tab (else comma) separators
//   bit 1: pasted rows (Location not read, placed from a channel on)
//   bit 2: pasted rows whose separator is found from the first line
//   bits 3-6: the channel pasted rows start from (1-16)
//   bit 7: the problems worded in Chinese (else English)
#include "files/channel_clipboard.h"
#include "files/chirp_reader.h"
#include "files/chirp_writer.h"

#include <cstdlib>

namespace {

MemoryImage Imported(const std::vector<CsvChannel>& channels)
{
    MemoryImage image = DefaultImage();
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
    const Language language = (flags & 0x80) ? Language::kChinese : Language::kEnglish;

    CsvRead read;
    if (!pasted) {
        read = ReadChirpCsv(text, separator, CsvLocation::kRequired);
    } else {
        read = (flags & 0x04) ? ReadPastedChannels(text)
                              : ReadChirpCsv(text, separator, CsvLocation::kIgnored);
        PlacePastedChannels(read, 1 + ((flags >> 3) & 0x0F));
    }
    for (const CsvChannel& channel : read.channels)
        if (channel.location < (pasted ? 1 : 0) || channel.location > kZq614.channelCount)
            std::abort();
    for (const CsvProblem& problem : read.problems)
        if (CsvProblemText(problem, language).empty())
            std::abort();

    const MemoryImage first = Imported(read.channels);
    const std::string exported = ExportChannelsCsv(first, separator);
    const CsvRead again = ReadChirpCsv(exported, separator, CsvLocation::kRequired);
    if (again.HasRejected())
        std::abort();
    const MemoryImage second = Imported(again.channels);
    if (second != first || ExportChannelsCsv(second, separator) != exported)
        std::abort();
    return 0;
}
