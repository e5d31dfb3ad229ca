/*
 * Checks a command line against a table of commands and sorts it into operands and option values.
 * ParseArguments finds the command's row first, because that row decides which options are
 * accepted and how many operands may follow. Operands stay text here; ResolveBoard turns one into
 * a board index in a separate call. Bad input of each kind leaves as a UsageError whose message
 * quotes the offending text where there is some.
 */
#include "arguments.h"

#include <algorithm>
#include <charconv>
#include <cstddef>

#include "stukjes.h"

namespace tessalune::cli {

namespace {

struct CommandSyntax {
    const char* name;
    std::size_t minOperands;
    std::size_t maxOperands;
    // Each option listed here takes a value; the parser has no form for a plain switch.
    std::vector<std::string> options;
};

const std::vector<CommandSyntax>& Commands() {
    static const std::vector<CommandSyntax> commands = {
        {"boards", 0, 0, {}},
        {"count", 0, 51, {"--threads"}},
        {"list", 1, 1, {"--limit"}},
        {"draw", 2, 2, {"-o", "--output"}},
    };
    return commands;
}

// A negative number is an operand, so that it is reported as a bad number.
bool IsOption(const std::string& arg) {
    // A lone "-" is too short to be an option and counts as an operand too.
    return arg.size() > 1 && arg[0] == '-' && !(arg[1] >= '0' && arg[1] <= '9');
}

}  // namespace

long ParseNumber(const std::string& text, long minimum, const std::string& what) {
    long value = 0;
    const char* first = text.data();
    const char* last = first + text.size();
    // from_chars skips no spaces and stops at the first character that doesn't fit, so "12x"
    // leaves end short of last and is refused. A value too large for long sets error.
    const auto [end, error] = std::from_chars(first, last, value);
    if (text.empty() || error != std::errc() || end != last || value < minimum)
        throw UsageError(what + " must be a whole number of at least " + std::to_string(minimum) +
                         ", not \"" + text + "\"");
    return value;
}

int ResolveBoard(const std::string& text) {
    EnsureCatalogue();
    if (!text.empty() && std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; })) {
        // Two digits at most keep stoi from overflowing. Text made up of digits is only ever taken
        // as an index, never looked up as a name.
        if (text.size() <= 2) {
            const int index = std::stoi(text);
            if (index <= LastPuzzle) return index;
        }
    } else {
        for (int i = 0; i <= LastPuzzle; ++i)
            if (PuzzleDefs[i].Name == text) return i;
    }
    throw UsageError("unknown board \"" + text + "\" (\"tessalune-cli boards\" lists them)");
}

Arguments ParseArguments(const std::vector<std::string>& args) {
    Arguments parsed;
    // Help wins wherever it stands, even after an unknown command or in the place of an option's
    // value.
    if (std::find_if(args.begin(), args.end(), [](const std::string& a) {
            return a == "--help" || a == "-h";
        }) != args.end()) {
        parsed.help = true;
        return parsed;
    }
    if (args.empty()) throw UsageError("no command given (try \"tessalune-cli --help\")");

    parsed.command = args[0];
    if (parsed.command == "help") {
        parsed.help = true;
        return parsed;
    }
    const auto& commands = Commands();
    const auto syntax = std::find_if(commands.begin(), commands.end(),
                                   [&](const CommandSyntax& c) { return parsed.command == c.name; });
    if (syntax == commands.end())
        throw UsageError("unknown command \"" + parsed.command + "\" (try \"tessalune-cli --help\")");

    for (std::size_t i = 1; i < args.size(); ++i) {
        const std::string& arg = args[i];
        if (!IsOption(arg)) {
            parsed.operands.push_back(arg);
            continue;
        }
        std::string name = arg;
        std::optional<std::string> value;
        // Only "--" options split at "=": "--limit=5" gives "--limit" and "5", while "-o=x" stays
        // whole and is reported as unknown. "--limit=" has an empty value, which ParseNumber
        // refuses.
        if (const auto eq = arg.find('='); eq != std::string::npos && arg.rfind("--", 0) == 0) {
            name = arg.substr(0, eq);
            value = arg.substr(eq + 1);
        }
        if (std::find(syntax->options.begin(), syntax->options.end(), name) == syntax->options.end())
            throw UsageError("unknown option \"" + name + "\" for \"" + parsed.command + "\"");
        if (!value) {
            if (i + 1 >= args.size()) throw UsageError("option \"" + name + "\" needs a value");
            // The next argument is taken whatever it looks like, and the loop then skips it.
            value = args[++i];
        }
        // What is neither number option falls through to the output file, so a new option in the
        // table needs its own branch here. A repeated option keeps its last value.
        if (name == "--limit")
            parsed.limit = ParseNumber(*value, 0, "--limit");
        else if (name == "--threads")
            parsed.threads = ParseNumber(*value, 1, "--threads");
        else if (value->empty())
            throw UsageError("option \"" + name + "\" needs a file name");
        else
            parsed.output = *value;
    }

    if (parsed.operands.size() < syntax->minOperands)
        throw UsageError("\"" + parsed.command + "\" is missing " +
                         (parsed.operands.empty() ? "its board" : "an argument") +
                         " (try \"tessalune-cli --help\")");
    // Operands count from 0, so operands[maxOperands] is the first one too many: for "draw", the
    // third.
    if (parsed.operands.size() > syntax->maxOperands)
        throw UsageError("unexpected argument \"" + parsed.operands[syntax->maxOperands] + "\" for \"" +
                         parsed.command + "\"");
    return parsed;
}

}  // namespace tessalune::cli
