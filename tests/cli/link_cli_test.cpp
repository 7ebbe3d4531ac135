// zq614 link and open-link as a user runs them; the QR code is read back
// with zbarimg.
#include "cli_fixture.h"

#include <cstdio>
#include <filesystem>
#include <fstream>

namespace {

class LinkCli : public CliFixture { };

TEST_F(LinkCli, ALinkAndItsQrCodeHoldTheDataFile)
{
    ASSERT_EQ(Zq614("new --plan frs --tone 67.0 -o plan.dat").status, 0);
    const CliRun link = Zq614("link plan.dat --base https://example.org/zq614/ --qr code.png");
    ASSERT_EQ(link.status, 0) << link.err;
    ASSERT_EQ(link.out.rfind("https://example.org/zq614/#zq614=1.", 0), 0u) << link.out;
    const std::string linkText = link.out.substr(0, link.out.size() - 1);
    EXPECT_NE(link.err.find("QR code version "), std::string::npos) << link.err;

    const CliRun opened = Zq614("open-link '" + linkText + "' -o back.dat");
    ASSERT_EQ(opened.status, 0) << opened.err;
    EXPECT_EQ(ReadText(Path("back.dat")), ReadText(Path("plan.dat")));

    const CliRun bare = Zq614("link plan.dat --qr code.svg");
    ASSERT_EQ(bare.status, 0);
    EXPECT_EQ(bare.out.rfind("zq614:1.", 0), 0u) << bare.out;
    EXPECT_EQ(ReadText(Path("code.svg")).rfind("<svg ", 0), 0u);

    if (!std::filesystem::exists("/usr/bin/zbarimg"))
        GTEST_SKIP() << "zbarimg (zbar-tools) reads the QR code";
    const std::string command = "zbarimg -q --raw '" + Path("code.png").string() + "' 2>/dev/null";
    FILE* reader = ::popen(command.c_str(), "r");
    ASSERT_NE(reader, nullptr);
    std::string read;
    char buffer[4096];
    while (const std::size_t got = std::fread(buffer, 1, sizeof buffer, reader))
        read.append(buffer, got);
    ::pclose(reader);
    EXPECT_EQ(read, link.out);
}

TEST_F(LinkCli, TamperedLinksAreRefusedAndWriteNothing)
{
    ASSERT_EQ(Zq614("new -o new.dat").status, 0);
    const std::string link = Zq614("link new.dat").out;
    const std::string good = link.substr(0, link.size() - 1);
    std::ofstream(Path("notes.txt")) << "not a data file";
    const struct {
        std::string link;
        std::string message;
    } kCases[] = {
        { good.substr(0, good.size() - 1), "it is damaged" },
        { "zq614:2." + good.substr(8), "another version" },
        { "zq614:1.aGVsbG8", "it is damaged" },
        { "zq614:1.aGVsbG8.NhCmhg", "Incorrect File Type." }, // "hello" with its CRC
        { "https://example.org/", "not a link to a ZQ-614 programming" },
    };
    for (const auto& test : kCases) {
        const CliRun run = Zq614("open-link '" + test.link + "' -o out.dat");
        EXPECT_EQ(run.status, 2) << test.link;
        EXPECT_NE(run.err.find(test.message), std::string::npos) << run.err;
    }
    EXPECT_FALSE(std::filesystem::exists(Path("out.dat")));
    const CliRun notData = Zq614("link notes.txt");
    EXPECT_EQ(notData.status, 2);
    EXPECT_NE(Zq614("link new.dat --qr code.gif").err.find("--qr takes a file name ending in"),
        std::string::npos);
}

} // namespace
