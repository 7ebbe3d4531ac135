#include "port_checkup.h"

#include "core/number_text.h"
#include "core/text_ids.h"
#include "core/texts.h"

namespace {

// "41 42 0D" and "AB." : the bytes in hex and as printable ASCII.
std::string HexBytes(const CloneBytes& bytes)
{
    std::string text;
    for (const std::uint8_t byte : bytes) {
        if (!text.empty())
            text += ' ';
        text += HexText(byte, 2).substr(2);
    }
    return text;
}

std::string PrintableBytes(const CloneBytes& bytes)
{
    std::string text;
    for (const std::uint8_t byte : bytes)
        text += byte >= 0x20 && byte < 0x7F ? static_cast<char>(byte) : '.';
    return text;
}

bool HandshakeFailed(const CloneError& failure)
{
    return !failure.inVerificationRead
        && (failure.error.code == ErrorCode::kCloneHandshakeUnanswered
            || failure.error.code == ErrorCode::kCloneHandshakeWrong);
}

} // namespace

std::string AdapterLine(const std::optional<UsbAdapter>& adapter, Language language)
{
    if (!adapter)
        return Text(kTextCheckupNoAdapter, language);
    const std::string chip = UsbChipName(adapter->vendor, adapter->product);
    const std::string ids = UsbIdsText(adapter->vendor, adapter->product);
    return adapter->serial.empty()
        ? FormatText(kTextCheckupAdapter, language, { chip, ids })
        : FormatText(kTextCheckupAdapterSerial, language, { chip, ids, adapter->serial });
}

LinkPlace PlaceOf(const std::string& port, const std::optional<UsbAdapter>& adapter)
{
    return { port, adapter ? UsbChipName(adapter->vendor, adapter->product) : std::string {} };
}

CheckupReport ReportCheckup(
    const CheckupFindings& findings, const RadioProfile& profile, Language language)
{
    CheckupReport report;
    std::vector<std::string>& lines = report.lines;
    lines.push_back(FormatText(kTextCheckupPort, language, { findings.port }));
    lines.push_back(AdapterLine(findings.adapter, language));
    if (!findings.openProblem.empty()) {
        lines.push_back(Text(kTextCheckupNotOpened, language));
        lines.push_back(FormatText(kTextCheckupVerdict, language, { findings.openProblem }));
        return report;
    }
    lines.push_back(FormatText(kTextCheckupOpened, language,
        { std::to_string(profile.clone.baudRate), std::to_string(profile.clone.stopBits) }));
    const std::optional<CloneError>& failure = findings.failure;
    if (failure && HandshakeFailed(*failure)) {
        lines.push_back(
            FormatText(kTextCheckupNoHandshake, language, { CloneErrorText(*failure, language) }));
    } else {
        lines.push_back(FormatText(kTextCheckupHandshake, language, { HexText(kAckByte, 2) }));
    }
    if (!findings.enquiryReply.empty()) {
        lines.push_back(FormatText(kTextCheckupEnquiry, language,
            { HexBytes(findings.enquiryReply), PrintableBytes(findings.enquiryReply) }));
    }
    const std::string blocks = std::to_string(profile.clone.blockCount);
    if (!failure) {
        lines.push_back(FormatText(
            kTextCheckupBlocksRead, language, { blocks, SecondsText(findings.seconds) }));
        lines.push_back(FormatText(kTextCheckupPassed, language, { findings.port }));
        report.passed = true;
        return report;
    }
    if (FaultOf(*failure) == LinkFault::kStopped || FaultOf(*failure) == LinkFault::kPortLost) {
        lines.push_back(FormatText(kTextCheckupBlocksStopped, language,
            { std::to_string(findings.blocksRead), blocks, CloneErrorText(*failure, language) }));
    }
    std::vector<std::string> advice = DiagnosisLines(*failure, CloneDirection::kRead,
        PlaceOf(findings.port, findings.adapter), profile, language);
    lines.push_back(FormatText(kTextCheckupVerdict, language, { advice.front() }));
    lines.insert(lines.end(), advice.begin() + 1, advice.end());
    return report;
}
