// zq614 simulate: a virtual radio on a pseudo-terminal, for trying the
// program, the tests and the benchmark without a radio.
#include "cli_common.h"
#include "core/memory_image.h"
#include "core/radio_profile.h"
#include "sim/pty_radio.h"
#include "verbs.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstring>
#include <iostream>
#include <pthread.h>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace {

constexpr std::chrono::milliseconds kReplugDelay { 300 };

// Stops `radio` when the process gets SIGINT or SIGTERM while it lives. The
// signals are blocked and taken by a thread of its own with sigwait, so the
// radio is reached without a signal handler and without a global.
class StopOnSignals {
public:
    explicit StopOnSignals(PtyRadio& radio)
    {
        sigset_t signals;
        sigemptyset(&signals);
        sigaddset(&signals, SIGINT);
        sigaddset(&signals, SIGTERM);
        // The destructor ends the wait with SIGUSR1.
        sigaddset(&signals, SIGUSR1);
        pthread_sigmask(SIG_BLOCK, &signals, &m_previousMask);
        m_waiter = std::thread([this, signals, &radio] {
            int signal = 0;
            while (sigwait(&signals, &signal) == 0) {
                if (signal != SIGUSR1) {
                    radio.RequestStop();
                    return;
                }
                if (m_ending)
                    return;
            }
        });
    }

    ~StopOnSignals()
    {
        // A wait that already ended ignores the signal.
        m_ending = true;
        pthread_kill(m_waiter.native_handle(), SIGUSR1);
        m_waiter.join();
        pthread_sigmask(SIG_SETMASK, &m_previousMask, nullptr);
    }

    StopOnSignals(const StopOnSignals&) = delete;
    StopOnSignals& operator=(const StopOnSignals&) = delete;

private:
    sigset_t m_previousMask {};
    std::atomic<bool> m_ending { false };
    std::thread m_waiter;
};

// Points `link` at `target`, replacing an older symbolic link but nothing else.
bool MakeLink(const std::string& link, const std::string& target)
{
    struct stat info { };
    if (::lstat(link.c_str(), &info) == 0) {
        if (!S_ISLNK(info.st_mode)) {
            PrintError("simulate: " + link
                + " exists and is not a symbolic link; choose another --link path");
            return false;
        }
        ::unlink(link.c_str());
    }
    if (::symlink(target.c_str(), link.c_str()) != 0) {
        PrintError("simulate: cannot make the link " + link + ": " + std::strerror(errno));
        return false;
    }
    return true;
}

// Makes the link, then prints the device path: once the path is out, the
// link leads to it.
bool Announce(const PtyRadio& radio, const std::string& link)
{
    if (!link.empty() && !MakeLink(link, radio.DevicePath()))
        return false;
    std::cout << radio.DevicePath() << std::endl;
    return true;
}

} // namespace

int RunSimulate(const VerbArgs& args)
{
    const Arguments parsed(
        args, { "--image", "--link", "--fault" }, { "--baud-emulate", "--help", "-h" });
    if (parsed.Has("--help") || parsed.Has("-h")) {
        std::cout
            << "Usage: zq614 simulate [--image FILE.dat] [--link PATH] [--baud-emulate] [--fault "
               "KIND[:N]]...\n"
               "Serves a virtual "
            << kZq614.modelName
            << " on a pseudo-terminal until stopped (Ctrl-C or a TERM\n"
               "signal), printing its device path; zq614 read/write --port PATH (or the\n"
               "program's port, through ZQ614_PORTS=PATH) then talk to it. A written image is\n"
               "kept for the next read.\n\n"
               "  --image FILE.dat  the radio's memory at the start (default: a new document)\n"
               "  --link PATH       make PATH a symbolic link to the device\n"
               "  --baud-emulate    answer as slowly as a 9600-baud line would\n"
               "  --fault KIND[:N]  misbehave once, in one of these ways:\n"
            << RadioFaultHelp();
        return kExitOk;
    }
    if (!parsed.Error().empty())
        return UsageError("simulate", parsed.Error());
    if (!parsed.Operands().empty())
        return UsageError("simulate", "unexpected argument '" + parsed.Operands().front() + "'");
    std::vector<RadioFault> faults;
    for (const std::string& text : parsed.Values("--fault")) {
        std::string error;
        const std::optional<RadioFault> fault = ParseRadioFault(kZq614, text, error);
        if (!fault)
            return UsageError("simulate", error);
        faults.push_back(*fault);
    }
    MemoryImage memory = DefaultImage();
    if (const std::optional<std::string> image = parsed.Value("--image")) {
        int status = kExitOk;
        const std::optional<MemoryImage> loaded = LoadDataFile(*image, status);
        if (!loaded)
            return status;
        memory = *loaded;
    }
    const std::string link = parsed.Value("--link").value_or("");

    PtyRadio radio(RadioModel(kZq614, memory, std::move(faults)), parsed.Has("--baud-emulate"));
    std::string error = radio.Open();
    if (!error.empty()) {
        PrintError("simulate: " + error);
        return kExitFailure;
    }
    if (!Announce(radio, link))
        return kExitFailure;
    const StopOnSignals stopOnSignals(radio);
    // Also seen where another program runs the radio for its user, who
    // should not stop it by hand.
    std::cerr << "zq614: simulate: serving a virtual radio until it is stopped\n";

    int status = kExitOk;
    for (;;) {
        const PtyRadio::End end = radio.Serve();
        if (end == PtyRadio::End::kStopped)
            break;
        if (end == PtyRadio::End::kFailed) {
            PrintError(
                "simulate: the pseudo-terminal failed: " + std::string(std::strerror(errno)));
            status = kExitFailure;
            break;
        }
        // A hang-up is an adapter that dropped out: the device is gone for a
        // moment, then a new one takes its place, under a new path.
        if (!link.empty())
            ::unlink(link.c_str());
        std::this_thread::sleep_for(kReplugDelay);
        error = radio.Open();
        if (!error.empty()) {
            PrintError("simulate: " + error);
            status = kExitFailure;
            break;
        }
        std::cerr << "zq614: simulate: hung up; serving again on a new device\n";
        if (!Announce(radio, link)) {
            status = kExitFailure;
            break;
        }
    }
    if (!link.empty())
        ::unlink(link.c_str());
    return status;
}
