// zq614 new: a data file of a new document, or of one made from a channel
// plan.
#include "cli_common.h"
#include "core/document.h"
#include "core/plan_check.h"
#include "core/radio_profile.h"
#include "files/data_file.h"
#include "plan_option.h"
#include "verbs.h"

#include <iostream>

int RunNew(const VerbArgs& args)
{
    const Arguments parsed(args, { "-o", "--plan", "--from", "--tone" }, { "--help", "-h" });
    if (parsed.Has("--help") || parsed.Has("-h")) {
        std::cout
            << "Usage: zq614 new [--plan ID|FILE [--from N] [--tone T]] -o FILE.dat\n"
               "Writes a data file holding a new document's default memory. With --plan its\n"
               "channels 1-16 are the plan's channels from the N-th on (default 1), as many as\n"
               "the plan has left: simplex, Narrow on 12.5 kHz channels, Low power where the\n"
               "plan allows under 5 W, and tone T (as the grid shows it: 67.0, D023N) as Dec.\n"
               "and Enc. zq614 plans lists the built-in plans; FILE is a plan file.\n";
        return kExitOk;
    }
    if (!parsed.Error().empty())
        return UsageError("new", parsed.Error());
    if (!parsed.Operands().empty())
        return UsageError("new", "unexpected argument '" + parsed.Operands().front() + "'");
    const std::optional<std::string> output = parsed.Value("-o");
    if (!output)
        return UsageError("new", "missing -o FILE.dat");
    const std::optional<std::string> planOption = parsed.Value("--plan");
    if (!planOption) {
        if (parsed.Value("--from") || parsed.Value("--tone"))
            return UsageError("new", "--from and --tone go with --plan");
        return WriteOutput(*output, EncodeDataFile(DefaultImage())) ? kExitOk : kExitFailure;
    }
    std::string error;
    const std::optional<ChannelPlan> plan = LoadPlan(*planOption, error);
    if (!plan) {
        PrintError("new: " + error);
        return kExitUsage;
    }
    const std::string fromText = parsed.Value("--from").value_or("1");
    const int from = fromText.size() <= 4
            && fromText.find_first_not_of("0123456789") == std::string::npos && !fromText.empty()
        ? std::stoi(fromText)
        : 0;
    if (from < 1 || from > static_cast<int>(plan->channels.size()))
        return UsageError("new",
            "--from takes a position 1-" + std::to_string(plan->channels.size()) + " in plan "
                + plan->id);
    Tone tone = Tone::None();
    if (const std::optional<std::string> toneText = parsed.Value("--tone")) {
        const std::optional<Tone> parsedTone = ParseToneOption(*toneText);
        if (!parsedTone)
            return UsageError("new",
                "tone '" + *toneText
                    + "' is not in the grid's list of tones (CTCSS as 67.0, DCS as D023N or "
                      "D023I)");
        tone = *parsedTone;
    }
    MemoryImage image = Document().Image();
    const std::vector<Channel> channels = PlanChannels(*plan, from, tone, kZq614);
    for (std::size_t slot = 0; slot < channels.size(); ++slot)
        WriteChannel(image, static_cast<int>(slot) + 1, channels[slot]);
    return WriteOutput(*output, EncodeDataFile(image)) ? kExitOk : kExitFailure;
}
