#include "app/gui_arguments.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <memory>
#include <string>

namespace {

using Action = GuiCommand::Action;

TEST(GuiArguments, FileHelpVersionAndMistakes)
{
    const struct {
        QStringList arguments;
        Action action;
        QString file;
        QString error;
    } cases[] = {
        { {}, Action::kRun, {}, {} },
        { { "radio.dat" }, Action::kRun, "radio.dat", {} },
        { { "--", "-odd name.dat" }, Action::kRun, "-odd name.dat", {} },
        { { "radio.dat", "--help" }, Action::kHelp, {}, {} },
        { { "-h" }, Action::kHelp, {}, {} },
        { { "-x", "--version" }, Action::kVersion, {}, {} },
        { { "--open" }, Action::kUsage, {}, "unknown option --open" },
        { { "a.dat", "b.dat" }, Action::kUsage, {},
            "one data file at a time, not a.dat and b.dat" },
    };
    for (const auto& c : cases) {
        const GuiCommand command = ParseGuiArguments(c.arguments);
        const std::string shown = c.arguments.join(' ').toStdString();
        EXPECT_EQ(command.action, c.action) << shown;
        EXPECT_EQ(command.file, c.file) << shown;
        EXPECT_EQ(command.error, c.error) << shown;
    }
}

// Runs the program with `arguments` and no display; returns what it printed.
std::string RunWithoutDisplay(const std::string& arguments, int& status)
{
    const std::string command
        = std::string("env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM '") + ZQ614_GUI_PROGRAM
        + "' " + arguments + " 2>&1";
    std::unique_ptr<FILE, int (*)(FILE*)> pipe(::popen(command.c_str(), "r"), ::pclose);
    std::string output;
    std::array<char, 256> buffer {};
    while (pipe && std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe.get()))
        output += buffer.data();
    status = pipe ? ::pclose(pipe.release()) : -1;
    return output;
}

TEST(GuiArguments, HelpAndVersionNeedNoWindow)
{
    int status = -1;
    EXPECT_EQ(RunWithoutDisplay("--version", status), "zq614-gui " ZQ614_VERSION_TEXT "\n");
    EXPECT_EQ(status, 0);
    EXPECT_EQ(
        RunWithoutDisplay("radio.dat --help", status).rfind("Usage: zq614-gui [FILE.dat]\n", 0),
        0u);
    EXPECT_EQ(status, 0);
}

} // namespace
