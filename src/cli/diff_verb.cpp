// zq614 diff: what differs between two programmings as the window shows
// them, two data files or a data file and the radio; exits as diff(1) does.
#include "cli_common.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "difference_output.h"
#include "verbs.h"
#ifdef ZQ614_RADIO_VERBS
#include "clone_runner.h"
#endif

#include <iostream>

namespace {

constexpr int kExitSame = 0;
constexpr int kExitDifferent = 1;
constexpr int kExitTrouble = 2;

// What the radio on --port holds, read without changing anything.
std::optional<MemoryImage> RadioSide(const Arguments& parsed)
{
#ifdef ZQ614_RADIO_VERBS
    const std::optional<int> retries = ParseRetries(parsed.Value("--retries").value_or("0"));
    if (!retries) {
        UsageError("diff", "--retries takes a number 0-99");
        return std::nullopt;
    }
    MemoryImage image;
    if (ReadRadio("diff", *parsed.Value("--port"), *retries, image) != kExitOk)
        return std::nullopt;
    return image;
#else
    (void)parsed;
    UsageError("diff", "this build cannot talk to a radio; compare two files");
    return std::nullopt;
#endif
}

} // namespace

int RunDiff(const VerbArgs& args)
{
    const Arguments parsed(args, { "--port", "--retries", "--lang" }, { "--json", "--help", "-h" });
    if (parsed.Has("--help") || parsed.Has("-h")) {
        std::cout
            << "Usage: zq614 diff A.dat B.dat [--json] [--lang en|zh]\n"
               "       zq614 diff A.dat --port PORT [--retries N] [--json] [--lang en|zh]\n"
               "Prints what B (or the radio on PORT, read without changing it) shows differently\n"
               "from A: one line per channel field, optional feature and message line, as the\n"
               "program's window shows them. Bytes the window does not show are not compared.\n"
               "--json prints one JSON object. Exit status: 0 when both show the same, 1 when\n"
               "they differ, 2 on trouble.\n";
        return kExitSame;
    }
    if (!parsed.Error().empty())
        return UsageError("diff", parsed.Error());
    const bool fromRadio = parsed.Value("--port").has_value();
    const std::size_t files = fromRadio ? 1 : 2;
    if (parsed.Operands().size() != files)
        return UsageError(
            "diff", fromRadio ? "expected one data file with --port" : "expected two data files");
    if (!fromRadio && parsed.Value("--retries"))
        return UsageError("diff", "--retries goes with --port");
    const std::optional<Language> language = LanguageOption(parsed);
    if (!language)
        return UsageError("diff", "--lang must be en or zh");

    int status = kExitOk;
    const std::optional<MemoryImage> a = LoadDataFile(parsed.Operands()[0], status);
    if (!a)
        return kExitTrouble;
    const std::optional<MemoryImage> b
        = fromRadio ? RadioSide(parsed) : LoadDataFile(parsed.Operands()[1], status);
    if (!b)
        return kExitTrouble;

    const ShownDifferences differences = CompareShown(*a, *b, kZq614, *language);
    if (parsed.Has("--json")) {
        PrintDifferencesJson(differences, std::cout);
    } else if (differences.Same()) {
        std::cout << Text(kTextNoDifferences, *language) << '\n';
    } else {
        PrintDifferenceLines(differences, *language, std::cout);
        std::cerr << Text(kTextComparedAsShown, *language) << '\n';
    }
    return differences.Same() ? kExitSame : kExitDifferent;
}
