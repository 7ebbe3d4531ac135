// Shared pieces of the command-line verbs: exit codes, argument scanning,
// reading data files and writing output files with messages on stderr.
#pragma once

#include "core/language.h"
#include "core/memory_image.h"
#include "files/compressor.h"

#include <optional>
#include <string>
#include <vector>

constexpr int kExitOk = 0;
constexpr int kExitFailure = 1; // runtime failure
constexpr int kExitUsage = 2; // bad usage or a rejected file

// Prints "zq614: <message>" on stderr, its control characters as '?': a
// message names files and repeats what they hold.
void PrintError(const std::string& message);

// Prints a usage error followed by a hint to the verb's help; returns kExitUsage.
int UsageError(const std::string& verb, const std::string& message);

// Arguments of one verb: options with values ("-o FILE"), flags and operands.
class Arguments {
public:
    Arguments(std::vector<std::string> args, std::vector<std::string> optionsWithValue,
        std::vector<std::string> flags);

    // Empty when every argument was understood, else what was wrong.
    const std::string& Error() const { return m_error; }
    bool Has(const std::string& flag) const;
    std::optional<std::string> Value(const std::string& option) const;
    std::vector<std::string> Values(const std::string& option) const;
    const std::vector<std::string>& Operands() const { return m_operands; }

private:
    std::vector<std::pair<std::string, std::string>> m_options;
    std::vector<std::string> m_operands;
    std::string m_error;
};

// The language of --lang en|zh (English when not given); empty when the
// option names another.
std::optional<Language> LanguageOption(const Arguments& parsed);

// Reads and accepts a data file; prints the reason and returns the exit code
// when it cannot (1 unreadable, 2 not a data file).
std::optional<MemoryImage> LoadDataFile(const std::string& path, int& exitCode);

// Writes bytes to `path` by atomic replace, or to standard output for "-".
// Prints the reason and returns false on failure.
bool WriteOutput(const std::string& path, const Bytes& bytes);
