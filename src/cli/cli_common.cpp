#include "cli_common.h"

#include "core/radio_profile.h"
#include "files/atomic_write.h"
#include "files/data_file.h"
#include "standard_output.h"
#include "terminal_text.h"

#include <algorithm>
#include <cstdio>
#include <iostream>

void PrintError(const std::string& message)
{
    std::cerr << "zq614: " << PrintableText(message) << '\n';
}

int UsageError(const std::string& verb, const std::string& message)
{
    PrintError(verb + ": " + message);
    std::cerr << "Try 'zq614 " << verb << " --help'.\n";
    return kExitUsage;
}

Arguments::Arguments(std::vector<std::string> args, std::vector<std::string> optionsWithValue,
    std::vector<std::string> flags)
{
    const auto contains = [](const std::vector<std::string>& list, const std::string& item) {
        return std::find(list.begin(), list.end(), item) != list.end();
    };
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (arg == "-" || arg.empty() || arg[0] != '-') {
            m_operands.push_back(arg);
        } else if (contains(optionsWithValue, arg)) {
            if (i + 1 >= args.size()) {
                m_error = "option " + arg + " needs a value";
                return;
            }
            m_options.emplace_back(arg, args[++i]);
        } else if (contains(flags, arg)) {
            m_options.emplace_back(arg, std::string());
        } else {
            m_error = "unknown option " + arg;
            return;
        }
    }
}

bool Arguments::Has(const std::string& flag) const
{
    return std::any_of(
        m_options.begin(), m_options.end(), [&](const auto& o) { return o.first == flag; });
}

std::optional<std::string> Arguments::Value(const std::string& option) const
{
    std::optional<std::string> value;
    for (const auto& [name, text] : m_options)
        if (name == option)
            value = text; // the last one counts
    return value;
}

std::vector<std::string> Arguments::Values(const std::string& option) const
{
    std::vector<std::string> values;
    for (const auto& [name, text] : m_options)
        if (name == option)
            values.push_back(text);
    return values;
}

std::optional<Language> LanguageOption(const Arguments& parsed)
{
    const std::string name = parsed.Value("--lang").value_or("en");
    if (name == "en")
        return Language::kEnglish;
    if (name == "zh")
        return Language::kChinese;
    return std::nullopt;
}

std::optional<MemoryImage> LoadDataFile(const std::string& path, int& exitCode)
{
    const Result<MemoryImage> read = ReadDataFile(path);
    if (read) {
        exitCode = kExitOk;
        return read.Value();
    }
    const std::string reason = ErrorText(read.Failure(), Language::kEnglish);
    if (read.Failure().code == ErrorCode::kFileUnreadable) {
        PrintError("cannot read " + reason);
        exitCode = kExitFailure;
    } else {
        PrintError(path + ": " + reason + " (not a " + kZq614.modelName + " data file)");
        exitCode = kExitUsage;
    }
    return std::nullopt;
}

bool WriteOutput(const std::string& path, const Bytes& bytes)
{
    if (path == "-") {
        std::cout.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
        return FlushStandardOutput();
    }
    const Result<void> written = ReplaceFileAtomically(path, bytes);
    if (!written) {
        PrintError(ErrorText(written.Failure(), Language::kEnglish));
        return false;
    }
    return true;
}
