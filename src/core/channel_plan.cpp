#include "channel_plan.h"

#include "json_value.h"
#include "number_text.h"
#include "radio_profile.h"
#include "text_ids.h"

#include <algorithm>
#include <optional>
#include <set>

// The plan files of data/plans, as the build wrote them.
extern const char* const kBuiltInPlanTexts[];
extern const std::size_t kBuiltInPlanCount;

namespace {

constexpr std::size_t kPlanTextMaxBytes = 2000;
constexpr int kChannelNumberMax = 9999;
constexpr int kMegahertzDecimals = 5; // the radio stores 10 Hz units

class PlanReader {
public:
    explicit PlanReader(const Band& band)
        : m_band(band)
    {
    }

    Result<ChannelPlan> Read(const JsonValue& root)
    {
        ChannelPlan plan;
        if (!IsObject(root, "plan") || !Id(root, plan.id)
            || !Pair(root, "name", plan.nameEnglish, plan.nameChinese)
            || !Pair(root, "region", plan.regionEnglish, plan.regionChinese)
            || !TextOf(root, "rule", "rule", plan.rule) || !Date(root, plan.date)
            || !Sources(root, plan.sources)
            || !Pair(root, "caveat", plan.caveatEnglish, plan.caveatChinese)
            || !Channels(root, plan.channels))
            return *m_error;
        return plan;
    }

private:
    bool Fail(const JsonValue& at, const std::string& field, int reason)
    {
        m_error = Error { ErrorCode::kPlanInvalid,
            { std::to_string(at.line), field, std::to_string(reason) } };
        return false;
    }

    const JsonValue* Need(
        const JsonValue& object, const std::string& name, const std::string& field)
    {
        const JsonValue* value = object.Member(name);
        if (!value)
            Fail(object, field, kTextPlanMissing);
        return value;
    }

    bool IsObject(const JsonValue& value, const std::string& field)
    {
        return value.kind == JsonValue::Kind::kObject || Fail(value, field, kTextPlanNotObject);
    }

    bool TextOf(const JsonValue& object, const std::string& name, const std::string& field,
        std::string& out)
    {
        const JsonValue* value = Need(object, name, field);
        if (!value)
            return false;
        if (value->kind != JsonValue::Kind::kString || value->text.empty()
            || value->text.size() > kPlanTextMaxBytes)
            return Fail(*value, field, kTextPlanNotText);
        out = value->text;
        return true;
    }

    bool Pair(
        const JsonValue& root, const std::string& name, std::string& english, std::string& chinese)
    {
        const JsonValue* value = Need(root, name, name);
        return value && IsObject(*value, name) && TextOf(*value, "en", name + ".en", english)
            && TextOf(*value, "zh", name + ".zh", chinese);
    }

    bool Id(const JsonValue& root, std::string& id)
    {
        if (!TextOf(root, "id", "id", id))
            return false;
        const bool valid = id.size() <= 32 && std::all_of(id.begin(), id.end(), [](char c) {
            return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-';
        });
        return valid || Fail(*root.Member("id"), "id", kTextPlanNotId);
    }

    bool Date(const JsonValue& root, std::string& date)
    {
        if (!TextOf(root, "date", "date", date))
            return false;
        const auto digit = [&date](std::size_t i) { return date[i] >= '0' && date[i] <= '9'; };
        const bool valid = date.size() == 10 && date[4] == '-' && date[7] == '-' && digit(0)
            && digit(1) && digit(2) && digit(3) && digit(5) && digit(6) && digit(8) && digit(9);
        return valid || Fail(*root.Member("date"), "date", kTextPlanNotDate);
    }

    bool Sources(const JsonValue& root, std::vector<std::string>& sources)
    {
        const JsonValue* list = Need(root, "sources", "sources");
        if (!list)
            return false;
        if (list->kind != JsonValue::Kind::kArray || list->items.empty())
            return Fail(*list, "sources", kTextPlanNotList);
        for (std::size_t i = 0; i < list->items.size(); ++i) {
            const JsonValue& item = list->items[i];
            if (item.kind != JsonValue::Kind::kString || item.text.empty()
                || item.text.size() > kPlanTextMaxBytes)
                return Fail(item, "sources[" + std::to_string(i) + "]", kTextPlanNotText);
            sources.push_back(item.text);
        }
        return true;
    }

    bool Flag(const JsonValue& object, const std::string& name, const std::string& field, bool& out)
    {
        const JsonValue* value = Need(object, name, field);
        if (!value)
            return false;
        if (value->kind != JsonValue::Kind::kBool)
            return Fail(*value, field, kTextPlanNotBool);
        out = value->boolean;
        return true;
    }

    // "446.00625" as 10 Hz units: digits, a point and at most five decimals.
    static std::optional<Frequency> Megahertz(const std::string& text)
    {
        const std::size_t point = text.find('.');
        const std::string whole = text.substr(0, point);
        const std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
        if (whole.empty() || whole.size() > 4 || fraction.size() > kMegahertzDecimals
            || whole.find_first_not_of("0123456789") != std::string::npos
            || fraction.find_first_not_of("0123456789") != std::string::npos)
            return std::nullopt;
        std::int64_t units = std::stoll(whole);
        std::string decimals = fraction;
        decimals.resize(kMegahertzDecimals, '0');
        for (const char c : decimals)
            units = units * 10 + (c - '0');
        return Frequency { units };
    }

    bool Channel(const JsonValue& item, const std::string& field, PlanChannel& channel)
    {
        if (!IsObject(item, field))
            return false;
        const JsonValue* number = Need(item, "number", field + ".number");
        if (!number)
            return false;
        const std::optional<double> value
            = number->kind == JsonValue::Kind::kNumber ? ParseNumber(number->text) : std::nullopt;
        if (!value || *value < 1 || *value > kChannelNumberMax
            || *value != static_cast<double>(static_cast<int>(*value)))
            return Fail(*number, field + ".number", kTextPlanNotNumber);
        channel.number = static_cast<int>(*value);
        if (!TextOf(item, "name", field + ".name", channel.name))
            return false;
        const JsonValue* mhz = Need(item, "mhz", field + ".mhz");
        if (!mhz)
            return false;
        const std::optional<Frequency> frequency
            = mhz->kind == JsonValue::Kind::kNumber ? Megahertz(mhz->text) : std::nullopt;
        if (!frequency)
            return Fail(*mhz, field + ".mhz", kTextPlanNotFrequency);
        if (*frequency < m_band.low || *frequency > m_band.high)
            return Fail(*mhz, field + ".mhz", kTextPlanOutOfBand);
        // The radio holds frequencies of the 5 kHz and 6.25 kHz rasters only.
        if (FitFrequency(*frequency, m_band) != *frequency)
            return Fail(*mhz, field + ".mhz", kTextPlanOffRaster);
        channel.frequency = *frequency;
        const JsonValue* width = Need(item, "width_khz", field + ".width_khz");
        if (!width)
            return false;
        const std::optional<double> khz
            = width->kind == JsonValue::Kind::kNumber ? ParseNumber(width->text) : std::nullopt;
        if (!khz || (*khz != 12.5 && *khz != 25))
            return Fail(*width, field + ".width_khz", kTextPlanNotWidth);
        channel.narrow = *khz == 12.5;
        const JsonValue* erp = Need(item, "erp_w", field + ".erp_w");
        if (!erp)
            return false;
        const std::optional<double> watts
            = erp->kind == JsonValue::Kind::kNumber ? ParseNumber(erp->text) : std::nullopt;
        if (!watts || !(*watts > 0) || *watts > 1000)
            return Fail(*erp, field + ".erp_w", kTextPlanNotPower);
        channel.erpWatts = erp->text;
        channel.erpLimit = *watts;
        return Flag(item, "simplex", field + ".simplex", channel.simplex)
            && Flag(item, "transmit", field + ".transmit", channel.transmit);
    }

    bool Channels(const JsonValue& root, std::vector<PlanChannel>& channels)
    {
        const JsonValue* list = Need(root, "channels", "channels");
        if (!list)
            return false;
        if (list->kind != JsonValue::Kind::kArray)
            return Fail(*list, "channels", kTextPlanNotList);
        if (list->items.empty() || list->items.size() > kPlanMaxChannels)
            return Fail(*list, "channels", kTextPlanChannelCount);
        std::set<int> numbers;
        std::set<std::int64_t> frequencies;
        for (std::size_t i = 0; i < list->items.size(); ++i) {
            const std::string field = "channels[" + std::to_string(i) + "]";
            PlanChannel channel;
            if (!Channel(list->items[i], field, channel))
                return false;
            if (!numbers.insert(channel.number).second)
                return Fail(
                    *list->items[i].Member("number"), field + ".number", kTextPlanDuplicateNumber);
            if (!frequencies.insert(channel.frequency.tenHertz).second)
                return Fail(
                    *list->items[i].Member("mhz"), field + ".mhz", kTextPlanDuplicateFrequency);
            channels.push_back(std::move(channel));
        }
        return true;
    }

    const Band& m_band;
    std::optional<Error> m_error;
};

} // namespace

const std::string& ChannelPlan::Name(Language language) const
{
    return language == Language::kChinese ? nameChinese : nameEnglish;
}

const std::string& ChannelPlan::Region(Language language) const
{
    return language == Language::kChinese ? regionChinese : regionEnglish;
}

const std::string& ChannelPlan::Caveat(Language language) const
{
    return language == Language::kChinese ? caveatChinese : caveatEnglish;
}

Result<ChannelPlan> ParseChannelPlan(const std::string& json, const Band& band)
{
    const Result<JsonValue> document = ParseJson(json);
    if (!document)
        return document.Failure();
    return PlanReader(band).Read(document.Value());
}

const std::vector<ChannelPlan>& BuiltInPlans()
{
    static const std::vector<ChannelPlan> plans = [] {
        std::vector<ChannelPlan> read;
        for (std::size_t i = 0; i < kBuiltInPlanCount; ++i) {
            // The build checks the files; one that fails here is left out.
            Result<ChannelPlan> plan = ParseChannelPlan(kBuiltInPlanTexts[i], kZq614.band);
            if (plan)
                read.push_back(std::move(plan.Value()));
        }
        std::sort(read.begin(), read.end(),
            [](const ChannelPlan& a, const ChannelPlan& b) { return a.id < b.id; });
        return read;
    }();
    return plans;
}

const ChannelPlan* FindBuiltInPlan(const std::string& id)
{
    for (const ChannelPlan& plan : BuiltInPlans())
        if (plan.id == id)
            return &plan;
    return nullptr;
}
