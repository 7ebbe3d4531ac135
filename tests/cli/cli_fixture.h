// A test fixture that runs the zq614 program in a scratch folder of its own
// and captures its output, its messages and its exit status.
#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline std::string ReadText(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

class CliFixture : public testing::Test {
protected:
    void SetUp() override
    {
        m_dir = std::filesystem::temp_directory_path()
            / ("zq614-cli-" + std::to_string(::getpid()) + "-"
                + testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path Path(const std::string& name) const { return m_dir / name; }

    // Runs "zq614 <arguments>" in the scratch folder, its standard output
    // going to `output` (read back as `out` when it is a file of the folder).
    CliRun Zq614(const std::string& arguments, const std::string& output = "out.txt") const
    {
        std::filesystem::remove(Path("out.txt"));
        const std::string command = std::string("cd '") + m_dir.string() + "' && '" + ZQ614_CLI
            + "' " + arguments + " > '" + output + "' 2> err.txt";
        const int status = std::system(command.c_str());
        return { WIFEXITED(status) ? WEXITSTATUS(status) : -1, ReadText(Path("out.txt")),
            ReadText(Path("err.txt")) };
    }

private:
    std::filesystem::path m_dir;
};
