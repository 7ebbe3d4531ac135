/*
 * Checks that ExportChannelsCsv writes CHIRP's columns and values, and that its output, read back
 * by ReadChirpCsv and applied by ImportCsvChannels, restores the channels. The fixture writes
 * kRealisticRows into a default image and then alters bytes the grid does not show. An import into
 * that same image must keep them byte for byte. An import into a default image must give the same
 * channels with busy lockout Off and nothing else changed.
 */
#include "files/chirp_reader.h"
#include "files/chirp_writer.h"

#include "csv_rows.h"

#include <gtest/gtest.h>

namespace {

// Every export starts with this line and CRLF; an image with no channels exports only this.
const char* const kHeader
    = "Location,Name,Frequency,Duplex,Offset,Tone,rToneFreq,cToneFreq,DtcsCode,DtcsPolarity,"
      "RxDtcsCode,CrossMode,Mode,TStep,Skip,Power,Comment,URCALL,RPT1CALL,RPT2CALL,DVCODE";

// Channels that cover every tone combination the radio has, both band edges,
// both rasters, receive-only channels, both powers, both bandwidths, both
// scan settings and every busy lockout.
const std::pair<int, ChannelRowTexts> kRealisticRows[] = {
    { 1, { "446.00625", "446.00625", "None", "None", "Low", "Narrow", "Yes", "Off" } },
    { 2, { "442.32500", "447.32500", "None", "100.0", "High", "Wide", "Yes", "Carrier" } },
    { 3, { "444.92500", "449.92500", "136.5", "136.5", "High", "Wide", "No", "QT/DQT" } },
    { 4, { "451.00000", "451.00000", "D023N", "D023N", "Low", "Narrow", "Yes", "Off" } },
    { 5, { "451.10000", "451.10000", "D754I", "D754N", "High", "Wide", "Yes", "QT/DQT" } },
    { 6, { "449.50000", "444.50000", "127.3", "D754N", "High", "Wide", "Yes", "Off" } },
    { 7, { "453.15000", "", "D411I", "", "Low", "Narrow", "No", "QT/DQT" } },
    { 8, { "462.55000", "467.55000", "67.0", "71.9", "Low", "Wide", "Yes", "Carrier" } },
    { 9, { "400.00000", "470.00000", "D017N", "254.1", "High", "Narrow", "Yes", "QT/DQT" } },
    { 10, { "469.99375", "469.99375", "67.0", "None", "High", "Narrow", "No", "Off" } },
    { 11, { "430.00000", "430.00000", "None", "D065N", "High", "Wide", "Yes", "Carrier" } },
    { 12, { "455.00000", "", "None", "", "High", "Wide", "Yes", "Off" } },
    { 13, { "456.00000", "", "88.5", "", "Low", "Wide", "No", "Carrier" } },
    { 15, { "425.00000", "420.00000", "D023I", "D023I", "Low", "Wide", "No", "Off" } },
};

// m_realistic is complete only after SetUp; m_default stays untouched as the base for fresh
// imports.
class ChirpWriter : public testing::Test {
protected:
    void SetUp() override
    {
        for (const auto& [channel, texts] : kRealisticRows)
            WriteChannel(m_realistic, channel, ChannelFromTexts(texts));
        // Bytes the grid does not show must survive an import into the same
        // image.
        m_realistic[RecordStart(3) + 14] = 0x12;
        m_realistic[RecordStart(3) + 15] = 0x34;
        m_realistic[RecordStart(3) + kLockoutFlagsOffset] &= 0x7F;
        m_realistic[RecordStart(8) + kPowerFlagsOffset] &= 0xFE;
    }

    const MemoryImage m_default = DefaultImage();
    MemoryImage m_realistic = DefaultImage();
};

TEST_F(ChirpWriter, ExportImportRoundTripKeepsEveryChannel)
{
    for (char separator : { kCsvComma, kCsvTab }) {
        SCOPED_TRACE(separator == kCsvTab ? "tab" : "comma");
        // Each separator is used both to write and to read, and not even a note may appear.
        const CsvRead read = ReadChirpCsv(ExportChannelsCsv(m_realistic, separator), separator);
        EXPECT_TRUE(read.problems.empty());
        ASSERT_EQ(read.channels.size(), std::size(kRealisticRows));

        // Into the same image: byte for byte the same, busy lockout included.
        MemoryImage same = m_realistic;
        ImportCsvChannels(same, read.channels);
        EXPECT_EQ(same, m_realistic);

        // Into a new document: the same channels with the busy lockout Off,
        // nothing else touched.
        MemoryImage fresh = m_default;
        ImportCsvChannels(fresh, read.channels);
        MemoryImage expectedImage = m_default;
        for (const auto& [channel, texts] : kRealisticRows) {
            // The expected channel is the realistic one with lockout forced Off. Writing it into a
            // default image gives the bytes a fresh import must match.
            Channel expected = ReadChannel(m_realistic, channel, kZq614.band);
            expected.busyLockout = BusyLockout::kOff;
            EXPECT_EQ(ReadChannel(fresh, channel, kZq614.band), expected) << channel;
            WriteChannel(expectedImage, channel, expected);
        }
        EXPECT_EQ(fresh, expectedImage);
    }
}

TEST_F(ChirpWriter, ExportWritesChirpsColumnsAndValues)
{
    const std::string text = ExportChannelsCsv(m_realistic);
    // rfind from position 0 returns 0 only when the text starts with the header.
    EXPECT_EQ(text.rfind(std::string(kHeader) + "\r\n", 0), 0u);
    // Low exports as 1.0W and High as 5.0W, Narrow as NFM, scan No as Skip S. A receive-only
    // channel becomes Duplex off with Offset 0, and channel 9's 400 to 470 MHz split becomes +
    // with Offset 70.000000. TStep is 6.25 only for 446.00625, and unused tone columns still hold
    // 88.5, 023, NN and Tone->Tone.
    const char* const lines[] = {
        "1,,446.006250,,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,NFM,6.25,,1.0W,,,,,\r\n",
        "2,,442.325000,+,5.000000,Tone,100.0,100.0,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n",
        "3,,444.925000,+,5.000000,TSQL,136.5,136.5,023,NN,023,Tone->Tone,FM,5.00,S,5.0W,,,,,\r\n",
        "5,,451.100000,,0.000000,DTCS,88.5,88.5,754,NR,754,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n",
        "6,,449.500000,-,5.000000,Cross,127.3,127.3,754,NN,754,DTCS->Tone,FM,5.00,,5.0W,,,,,\r\n",
        "7,,453.150000,off,0.000000,Cross,88.5,88.5,411,NR,411,->DTCS,NFM,5.00,S,1.0W,,,,,\r\n",
        "8,,462.550000,+,5.000000,Cross,71.9,67.0,023,NN,023,Tone->Tone,FM,5.00,,1.0W,,,,,\r\n",
        "9,,400.000000,+,70.000000,Cross,254.1,254.1,017,NN,017,Tone->DTCS,NFM,5.00,,5.0W,,,,,\r\n",
        "12,,455.000000,off,0.000000,,88.5,88.5,023,NN,023,Tone->Tone,FM,5.00,,5.0W,,,,,\r\n",
        "15,,425.000000,-,5.000000,DTCS,88.5,88.5,023,RR,023,Tone->Tone,FM,5.00,S,1.0W,,,,,\r\n",
    };
    for (const char* line : lines)
        EXPECT_NE(text.find(line), std::string::npos) << line << "in\n" << text;
    // Location 14 holds no channel, so no row starts with 14.
    EXPECT_EQ(text.find("\r\n14,"), std::string::npos);
    EXPECT_EQ(ExportChannelsCsv(m_default), std::string(kHeader) + "\r\n");
}

} // namespace
