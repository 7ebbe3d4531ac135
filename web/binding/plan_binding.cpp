// Channel plans for the page: the built-in plans and the plan files the user
// opens, their channels as the preview lists them, the programming a new
// document gets from one, and the check of a programming against one
// (core/channel_plan.h, core/plan_check.h, session/plan_view.h).
#include "bytes.h"

#include "core/channel_texts.h"
#include "core/plan_check.h"
#include "core/text_ids.h"
#include "core/texts.h"
#include "session/plan_view.h"

#include <emscripten/bind.h>

using emscripten::val;

class PagePlans {
public:
    PagePlans()
        : m_plans(BuiltInPlans())
        , m_builtIn(m_plans.size())
    {
    }

    // Every plan, the built-in ones first: { name, region, rule, date,
    // caveat, channels, builtIn }, the texts worded for the plan dialogs.
    val List(const std::string& languageName) const
    {
        const Language language = LanguageFrom(languageName);
        val list = val::array();
        for (std::size_t index = 0; index < m_plans.size(); ++index) {
            const ChannelPlan& plan = m_plans[index];
            val object = val::object();
            object.set("name", plan.Name(language));
            object.set("region", FormatText(kTextPlanRegion, language, { plan.Region(language) }));
            object.set("rule", FormatText(kTextPlanRule, language, { plan.rule }));
            object.set("date", FormatText(kTextPlanDate, language, { plan.date }));
            object.set("caveat", plan.Caveat(language));
            object.set("channels", ChannelChoices(plan));
            object.set("builtIn", index < m_builtIn);
            list.call<void>("push", object);
        }
        return list;
    }

    // A plan file's text, named `fileName`: { index } of the plan it adds,
    // or { error } naming the line and the field of what is wrong.
    val Load(const std::string& text, const std::string& fileName, const std::string& languageName)
    {
        const Language language = LanguageFrom(languageName);
        const Result<ChannelPlan> plan = ParseChannelPlan(text, kZq614.band);
        val answer = val::object();
        if (!plan) {
            answer.set("error",
                FormatText(kTextPlanFileNotPlan, language,
                    { fileName, ErrorText(plan.Failure(), language) }));
            return answer;
        }
        m_plans.push_back(plan.Value());
        answer.set("index", static_cast<int>(m_plans.size() - 1));
        return answer;
    }

    // The grid's tone list as the Dec. and Enc. cells show it.
    static val Tones(const std::string& languageName)
    {
        std::vector<std::string> texts;
        for (const Tone& tone : ToneList())
            texts.push_back(ChannelItemText(tone, LanguageFrom(languageName)));
        return ToArray(texts);
    }

    // The plan's channels as the preview lists them: [number, name, MHz,
    // width, power limit] each.
    val Preview(int index, const std::string& languageName) const
    {
        const ChannelPlan* plan = PlanAt(index);
        val rows = val::array();
        if (!plan)
            return rows;
        for (const PlanPreviewRow& row : PlanPreview(*plan, LanguageFrom(languageName)))
            rows.call<void>("push",
                ToArray(std::vector<std::string> {
                    row.number, row.name, row.mhz, row.width, row.power }));
        return rows;
    }

    // The content of the new programming: the plan's channels from position
    // `from` on, tone `tone` of Tones().
    val Content(int index, int from, int tone) const
    {
        const ChannelPlan* plan = PlanAt(index);
        if (!plan)
            return val::null();
        return ToUint8Array(PlanProgramming(*plan, from, ToneAt(tone), kZq614));
    }

    // A programming checked against plan `index`: { summary, findings:
    // [{ channel, kind, field, text }] }; null for no whole memory image.
    val Check(int index, const val& imageBytes, const std::string& languageName) const
    {
        const ChannelPlan* plan = PlanAt(index);
        const std::optional<MemoryImage> image = ImageFrom(imageBytes);
        if (!plan || !image)
            return val::null();
        const Language language = LanguageFrom(languageName);
        const std::vector<PlanFinding> findings = CheckAgainstPlan(*image, *plan, kZq614, language);
        val list = val::array();
        for (const PlanFinding& finding : findings) {
            val object = val::object();
            object.set("channel", finding.channel);
            object.set("kind", std::string(PlanFindingKey(finding.kind)));
            object.set("field", static_cast<int>(finding.field));
            object.set("text", finding.text);
            list.call<void>("push", object);
        }
        val answer = val::object();
        answer.set("summary", PlanCheckSummary(*plan, findings.size(), language));
        answer.set("findings", list);
        return answer;
    }

private:
    const ChannelPlan* PlanAt(int index) const
    {
        if (index < 0 || index >= static_cast<int>(m_plans.size()))
            return nullptr;
        return &m_plans[static_cast<std::size_t>(index)];
    }

    static Tone ToneAt(int index)
    {
        const std::vector<Tone>& tones = ToneList();
        if (index < 0 || index >= static_cast<int>(tones.size()))
            return Tone::None();
        return tones[static_cast<std::size_t>(index)];
    }

    // "3 · PMR 3 · 446.03125" for each position a new programming may start at.
    static val ChannelChoices(const ChannelPlan& plan)
    {
        std::vector<std::string> choices;
        for (const PlanChannel& channel : plan.channels)
            choices.push_back(std::to_string(channel.number) + " \xC2\xB7 " + channel.name
                + " \xC2\xB7 " + FrequencyText(channel.frequency));
        return ToArray(choices);
    }

    std::vector<ChannelPlan> m_plans;
    std::size_t m_builtIn;
};

EMSCRIPTEN_BINDINGS(zq614_plans)
{
    emscripten::class_<PagePlans>("PlanBook")
        .constructor<>()
        .function("list", &PagePlans::List)
        .function("load", &PagePlans::Load)
        .class_function("tones", &PagePlans::Tones)
        .function("preview", &PagePlans::Preview)
        .function("content", &PagePlans::Content)
        .function("check", &PagePlans::Check);
}
