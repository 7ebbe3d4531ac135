#include "session/port_checkup.h"

#include <gtest/gtest.h>

namespace {

std::string Joined(const CheckupReport& report)
{
    std::string text;
    for (const std::string& line : report.lines)
        text += line + '\n';
    return text;
}

const UsbAdapter kCh340 { 0x1a86, 0x7523, "" };
const UsbAdapter kPl2303 { 0x067b, 0x2303, "A1B2" };
const CloneBytes kReply { 'P', '6', '1', '4', 0x00 };

} // namespace

TEST(PortCheckupTest, TellsEachStepAndEndsWithOneVerdict)
{
    const std::string opened = "Port: /dev/ttyUSB0\nAdapter: WCH CH340 (USB 1a86:7523)\n"
                               "Opened at 9600 baud, 8 data bits, no parity, 2 stop bits\n";
    const struct {
        const char* name;
        CheckupFindings findings;
        bool passed;
        std::string lines;
    } kCases[] = {
        { "complete", { "/dev/ttyUSB0", kCh340, "", 49, 5.26, kReply, std::nullopt }, true,
            opened
                + "Handshake answered (0x06)\nEnquiry reply: 50 36 31 34 00 \"P614.\"\n"
                  "49 blocks read in 5.3 s\n"
                  "Verdict: the radio answered completely; the cable and port /dev/ttyUSB0 "
                  "work.\n" },
        { "not opened, with the serial number",
            { "/dev/ttyUSB1", kPl2303, "port /dev/ttyUSB1: in use", 0, 0, {}, std::nullopt }, false,
            "Port: /dev/ttyUSB1\nAdapter: Prolific PL2303 (USB 067b:2303), serial number A1B2\n"
            "Not opened\nVerdict: port /dev/ttyUSB1: in use\n" },
        { "silence",
            { "/dev/ttyUSB0", kCh340, "", 0, 0.8, {},
                CloneError {
                    CloneFailure::kHandshake, { ErrorCode::kCloneHandshakeUnanswered, {} } } },
            false,
            opened
                + "Handshake: no answer to the handshake\n"
                  "Verdict: The radio does not answer on port /dev/ttyUSB0. Check, in this "
                  "order:\n"
                  "• the radio is switched on;\n"
                  "• the cable's plug is pushed fully into the radio's socket (the most common "
                  "cause);\n"
                  "• port /dev/ttyUSB0 is the programming cable's (its adapter: WCH CH340);\n"
                  "• the volume knob and the channel are set as the radio's manual asks for "
                  "programming.\n" },
        { "hang-up after twelve blocks, on a port that is no USB adapter",
            { "/dev/pts/3", std::nullopt, "", 12, 1.5, kReply,
                CloneError { CloneFailure::kBlockTimeout,
                    { ErrorCode::kCloneBlockUnanswered, { "0x00C0" } } } },
            false,
            "Port: /dev/pts/3\nAdapter: not a USB serial adapter the system names\n"
            "Opened at 9600 baud, 8 data bits, no parity, 2 stop bits\n"
            "Handshake answered (0x06)\nEnquiry reply: 50 36 31 34 00 \"P614.\"\n"
            "12 of 49 blocks read, then: no answer to block 0x00C0\n"
            "Verdict: The radio stopped answering during the transfer (no answer to block "
            "0x00C0): the plug moved or the battery is low. Push the plug fully in, check the "
            "battery and try again. Nothing was changed in the document.\n" },
    };
    for (const auto& test : kCases) {
        const CheckupReport report = ReportCheckup(test.findings, kZq614, Language::kEnglish);
        EXPECT_EQ(report.passed, test.passed) << test.name;
        EXPECT_EQ(Joined(report), test.lines) << test.name;
    }
}
