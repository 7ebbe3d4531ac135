#include "plan_option.h"

#include "core/channel_texts.h"
#include "core/radio_profile.h"
#include "files/file_size_limit.h"

#include <fstream>
#include <sstream>

std::optional<ChannelPlan> LoadPlan(const std::string& idOrFile, std::string& error)
{
    if (const ChannelPlan* plan = FindBuiltInPlan(idOrFile))
        return *plan;
    std::ifstream file(idOrFile, std::ios::binary);
    if (!file) {
        error = "'" + idOrFile + "' is no built-in plan (zq614 plans lists them) and no file";
        return std::nullopt;
    }
    std::ostringstream text;
    text << file.rdbuf();
    if (text.str().size() > kMaxFileSize) {
        error = idOrFile + ": larger than 1 MiB, so no plan file";
        return std::nullopt;
    }
    const Result<ChannelPlan> plan = ParseChannelPlan(text.str(), kZq614.band);
    if (!plan) {
        error = idOrFile + ": " + ErrorText(plan.Failure(), Language::kEnglish);
        return std::nullopt;
    }
    return plan.Value();
}

std::optional<Tone> ParseToneOption(const std::string& text)
{
    for (const Tone& tone : ToneList())
        if (tone.kind != Tone::Kind::kNone && ToneText(tone, Language::kEnglish) == text)
            return tone;
    return std::nullopt;
}
