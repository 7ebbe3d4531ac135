// Start-up of zq614-gui beside a minimal Qt program that shows an empty table:
// the time from starting each program until its window is shown, and its peak
// memory. The two programs start in turn, so both see the same machine.
//
//   bench_startup [runs]        (default 20)
// The programs show their windows on the display of DISPLAY or
// WAYLAND_DISPLAY (under Xvfb, for instance), or offscreen when there is none
// or QT_QPA_PLATFORM says so.
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

extern char** environ;

namespace {

struct Start {
    double milliseconds = 0;
    long peakKilobytes = 0;
};

struct Series {
    const char* name;
    const char* program;
    std::vector<Start> starts;
};

// Starts `program`, reads the time at which its window was shown, and waits
// for it to end. Exits the benchmark when the program fails.
Start Measure(const char* program)
{
    int output[2];
    if (pipe(output) != 0) {
        std::perror("pipe");
        std::exit(1);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, output[0]);
    char* const argv[] = { const_cast<char*>(program), nullptr };

    const auto started = std::chrono::steady_clock::now();
    pid_t pid = 0;
    if (posix_spawn(&pid, program, &actions, nullptr, argv, environ) != 0) {
        std::fprintf(stderr, "cannot start %s\n", program);
        std::exit(1);
    }
    posix_spawn_file_actions_destroy(&actions);
    close(output[1]);
    std::string text;
    char buffer[64];
    for (ssize_t got; (got = read(output[0], buffer, sizeof buffer)) > 0;)
        text.append(buffer, static_cast<std::size_t>(got));
    close(output[0]);

    int status = 0;
    rusage usage {};
    wait4(pid, &status, 0, &usage);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0 || text.empty()) {
        std::fprintf(stderr, "%s did not show its window (status %d)\n", program, status);
        std::exit(1);
    }
    const long long shown = std::stoll(text);
    const long long start = std::chrono::nanoseconds(started.time_since_epoch()).count();
    return { static_cast<double>(shown - start) / 1e6, usage.ru_maxrss };
}

template <typename T> T Median(std::vector<T> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

void Report(const Series& series, double& medianMs, double& medianKb)
{
    std::vector<double> times;
    std::vector<double> memory;
    for (const Start& start : series.starts) {
        times.push_back(start.milliseconds);
        memory.push_back(static_cast<double>(start.peakKilobytes));
    }
    medianMs = Median(times);
    medianKb = Median(memory);
    std::printf("%-22s shown after %7.1f ms median, %7.1f ms best; peak memory %6.1f MiB\n",
        series.name, medianMs, *std::min_element(times.begin(), times.end()), medianKb / 1024.0);
}

} // namespace

int main(int argc, char* argv[])
{
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 20;
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY"))
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
    const char* platform = std::getenv("QT_QPA_PLATFORM");
    Series gui { "zq614-gui", ZQ614_GUI_PROBE, {} };
    Series minimal { "minimal Qt table", ZQ614_MINIMAL_PROBE, {} };
    Measure(gui.program); // warm the file cache for both
    Measure(minimal.program);
    for (int run = 0; run < runs; ++run) {
        gui.starts.push_back(Measure(gui.program));
        minimal.starts.push_back(Measure(minimal.program));
    }
    std::printf("start-up to window shown, %d runs each, platform %s\n", runs,
        platform ? platform : "of the display");
    double guiMs = 0;
    double guiKb = 0;
    double minimalMs = 0;
    double minimalKb = 0;
    Report(gui, guiMs, guiKb);
    Report(minimal, minimalMs, minimalKb);
    std::printf("ratio zq614-gui / minimal: time %.2f (target <= 1.20), memory %.2f\n",
        guiMs / minimalMs, guiKb / minimalKb);
    return 0;
}
