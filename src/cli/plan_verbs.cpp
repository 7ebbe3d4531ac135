// zq614 plans and zq614 check: the channel plans built in, and a data file
// checked against one.
#include "aligned_table.h"
#include "cli_common.h"
#include "core/plan_check.h"
#include "core/radio_profile.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "json_text.h"
#include "plan_option.h"
#include "terminal_text.h"
#include "verbs.h"

#include <iostream>

namespace {

// What a plan says where it is shown.
void PrintCaveat(const std::string& caveat) { std::cout << '\n' << PrintableText(caveat) << '\n'; }

} // namespace

int RunPlans(const VerbArgs& args)
{
    const Arguments parsed(args, {}, { "--help", "-h" });
    if (parsed.Has("--help") || parsed.Has("-h")) {
        std::cout << "Usage: zq614 plans\n"
                     "Lists the channel plans built in: id, name, region, rule, its date and the "
                     "number of\nchannels. zq614 new --plan ID and zq614 check --plan ID use "
                     "them.\n";
        return kExitOk;
    }
    if (!parsed.Error().empty())
        return UsageError("plans", parsed.Error());
    if (!parsed.Operands().empty())
        return UsageError("plans", "unexpected argument '" + parsed.Operands().front() + "'");
    AlignedTable table;
    table.AddRow({ "ID", "NAME", "REGION", "RULE", "DATE", "CHANNELS" });
    for (const ChannelPlan& plan : BuiltInPlans())
        table.AddRow({ plan.id, plan.Name(Language::kEnglish), plan.Region(Language::kEnglish),
            plan.rule, plan.date, std::to_string(plan.channels.size()) });
    table.Print(std::cout);
    PrintCaveat(Text(kTextPlansCaveat, Language::kEnglish));
    return kExitOk;
}

int RunCheck(const VerbArgs& args)
{
    const Arguments parsed(args, { "--plan" }, { "--json", "--help", "-h" });
    if (parsed.Has("--help") || parsed.Has("-h")) {
        std::cout
            << "Usage: zq614 check FILE.dat --plan ID|FILE [--json]\n"
               "Checks the programmed channels of FILE.dat against a channel plan (zq614 plans\n"
               "lists the built-in ones; FILE is a plan file of the same form) and prints one\n"
               "finding per problem: not-in-plan, duplex, wide, power or receive-only. Exits 0\n"
               "when there is none, 1 when there are findings, 2 on an error.\n";
        return kExitOk;
    }
    if (!parsed.Error().empty())
        return UsageError("check", parsed.Error());
    if (parsed.Operands().size() != 1)
        return UsageError("check",
            parsed.Operands().empty() ? "missing FILE.dat"
                                      : "unexpected argument '" + parsed.Operands()[1] + "'");
    const std::optional<std::string> planOption = parsed.Value("--plan");
    if (!planOption)
        return UsageError("check", "missing --plan ID|FILE");
    std::string error;
    const std::optional<ChannelPlan> plan = LoadPlan(*planOption, error);
    if (!plan) {
        PrintError("check: " + error);
        return kExitUsage;
    }
    int exitCode = kExitOk;
    const std::optional<MemoryImage> image = LoadDataFile(parsed.Operands()[0], exitCode);
    if (!image)
        return kExitUsage;
    const std::vector<PlanFinding> findings
        = CheckAgainstPlan(*image, *plan, kZq614, Language::kEnglish);
    if (parsed.Has("--json")) {
        std::cout << "{\"plan\": " << JsonString(plan->id) << ", \"findings\": [";
        for (std::size_t i = 0; i < findings.size(); ++i)
            std::cout << (i ? ", " : "") << "{\"ch\": " << findings[i].channel
                      << ", \"kind\": " << JsonString(PlanFindingKey(findings[i].kind))
                      << ", \"text\": " << JsonString(findings[i].text) << '}';
        std::cout << "]}\n";
    } else {
        if (findings.empty())
            std::cout << "No findings against " << PrintableText(plan->Name(Language::kEnglish))
                      << ".\n";
        for (const PlanFinding& finding : findings)
            std::cout << "CH " << finding.channel << "  " << PlanFindingKey(finding.kind) << "  "
                      << PrintableText(finding.text) << '\n';
        PrintCaveat(plan->Caveat(Language::kEnglish));
    }
    return findings.empty() ? kExitOk : kExitFailure;
}
