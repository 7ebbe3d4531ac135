// What the tests of the radio verbs share: `zq614 simulate` in the
// background serving a virtual radio on a pseudo-terminal, and a fixture
// that runs zq614 in a scratch folder of its own.
#pragma once

#include "core/memory_image.h"
#include "files/data_file.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <spawn.h>
#include <sstream>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

extern char** environ;

struct CliRun {
    int status;
    std::string err;
    double seconds;
};

inline MemoryImage Pattern(std::uint8_t salt)
{
    MemoryImage image;
    for (std::size_t i = 0; i < image.size(); ++i)
        image[i] = static_cast<std::uint8_t>(i * 3 + salt);
    return image;
}

inline bool Transferred(std::size_t address)
{
    return address < 0x180 || (address >= 0x1B0 && address < 0x340);
}

inline std::string ReadText(const fs::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// `zq614 simulate` in the background, for the length of a test.
class Simulator {
public:
    Simulator(const fs::path& link, const std::vector<std::string>& options)
    {
        int out[2];
        if (::pipe(out) != 0)
            return;
        std::vector<std::string> args { ZQ614_CLI, "simulate", "--link", link.string() };
        args.insert(args.end(), options.begin(), options.end());
        std::vector<char*> argv;
        for (std::string& arg : args)
            argv.push_back(arg.data());
        argv.push_back(nullptr);
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addclose(&actions, out[0]);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        if (posix_spawn(&m_pid, ZQ614_CLI, &actions, nullptr, argv.data(), environ) != 0)
            m_pid = -1;
        posix_spawn_file_actions_destroy(&actions);
        ::close(out[1]);
        // The first line is the device path; the link exists once it is out.
        // The pipe stays open for the lines of later devices (after a hang-up).
        char c = 0;
        while (::read(out[0], &c, 1) == 1 && c != '\n')
            m_device += c;
        m_output = out[0];
    }

    ~Simulator()
    {
        if (m_pid > 0)
            Stop();
        if (m_output >= 0)
            ::close(m_output);
    }

    const std::string& Device() const { return m_device; }

    // Interrupts it as Ctrl-C does; returns its exit status.
    int Stop()
    {
        ::kill(m_pid, SIGINT);
        int status = 0;
        ::waitpid(m_pid, &status, 0);
        m_pid = -1;
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }

private:
    pid_t m_pid = -1;
    int m_output = -1;
    std::string m_device;
};

class CliClone : public testing::Test {
protected:
    void SetUp() override
    {
        m_dir = fs::temp_directory_path()
            / ("zq614-cli-clone-" + std::to_string(::getpid()) + "-"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }

    fs::path Path(const std::string& name) const { return m_dir / name; }

    CliRun Zq614(const std::string& arguments, const std::string& environment = "",
        const std::string& output = "out.txt") const
    {
        const std::string command = "cd '" + m_dir.string() + "' && " + environment + " '"
            + ZQ614_CLI + "' " + arguments + " > '" + output + "' 2> err.txt";
        const auto start = std::chrono::steady_clock::now();
        const int status = std::system(command.c_str());
        const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
        return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(Path("err.txt")),
            took.count() };
    }

    std::string Out() const { return ReadText(Path("out.txt")); }

    MemoryImage ReadImage(const std::string& name) const
    {
        const Result<MemoryImage> read = ReadDataFile(Path(name).string());
        EXPECT_TRUE(read) << name;
        return read ? read.Value() : MemoryImage {};
    }

private:
    fs::path m_dir;
};
