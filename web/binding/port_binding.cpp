// The cable's port for the page: its adapter's chip by the USB ids the
// browser gives, and the port test's report of what a trial read found.
#include "bytes.h"
#include "page_transfer.h"

#include "core/usb_chip.h"
#include "session/port_checkup.h"

#include <emscripten/bind.h>

using emscripten::val;

namespace {

std::string ChipName(int vendor, int product)
{
    return UsbChipName(static_cast<std::uint16_t>(vendor), static_cast<std::uint16_t>(product));
}

std::string AdapterName(int vendor, int product)
{
    return UsbAdapterName(static_cast<std::uint16_t>(vendor), static_cast<std::uint16_t>(product));
}

// `findings` is { port, vendor?, product?, openProblem, blocksRead, seconds }
// (no ids for a port that is no USB adapter); `transfer` is the trial read,
// null when the port did not open. Answers { lines, passed }.
val PortCheckup(const val& findings, const PageTransfer* transfer, const std::string& language)
{
    CheckupFindings found;
    found.port = findings["port"].as<std::string>();
    if (findings["vendor"].isNumber() && findings["product"].isNumber())
        found.adapter = UsbAdapter { static_cast<std::uint16_t>(findings["vendor"].as<int>()),
            static_cast<std::uint16_t>(findings["product"].as<int>()), {} };
    found.openProblem = findings["openProblem"].as<std::string>();
    found.blocksRead = findings["blocksRead"].as<int>();
    found.seconds = findings["seconds"].as<double>();
    if (transfer) {
        found.enquiryReply = transfer->EnquiryReply();
        found.failure = transfer->LastFailure();
    }
    const CheckupReport report = ReportCheckup(found, kZq614, LanguageFrom(language));
    val answer = val::object();
    answer.set("lines", ToArray(report.lines));
    answer.set("passed", report.passed);
    return answer;
}

} // namespace

EMSCRIPTEN_BINDINGS(zq614_port)
{
    emscripten::function("usbChipName", &ChipName);
    emscripten::function("usbAdapterName", &AdapterName);
    emscripten::function("portCheckup", &PortCheckup, emscripten::allow_raw_pointers());
}
