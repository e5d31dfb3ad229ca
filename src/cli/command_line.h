#pragma once

// The command line split into its command, operands and options. Only the
// shape is checked here; boards and numbers are read by the commands.

#include <optional>
#include <string>
#include <vector>

namespace tessalune::cli {

enum class CommandKind { Boards, Count, List, Draw, ShowText };

struct CommandLine {
    CommandKind Command = CommandKind::ShowText;
    std::vector<std::string> Boards;      // count: any number; list and draw: one
    std::string CoveringNumber;           // draw
    std::optional<std::string> Limit;     // list --limit
    std::optional<std::string> Threads;   // count --threads
    std::optional<std::string> Output;    // draw -o / --output
    std::string Text;                     // ShowText: the help or the version to print
};

// Throws UsageError for arguments of the wrong shape.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace tessalune::cli
