#pragma once

// The command line split into its command, operands and options. Only the
// shape is checked here; boards and numbers are read by the commands.

#include <optional>
#include <string>
#include <vector>

namespace tessalune::cli {

enum class CommandKind { Boards, Pieces, Count, List, Draw, Export, Check, Merge, ShowText };

struct CommandLine {
    CommandKind Command = CommandKind::ShowText;
    std::vector<std::string> Boards;      // count: any number; list, draw, export: one
    std::vector<std::string> Files;       // merge
    std::string File;                     // check
    std::string PieceName;                // pieces: a family or a piece; empty for all
    bool OneSided = false;                // pieces --one-sided
    std::string CoveringNumber;           // draw
    std::optional<std::string> Limit;     // list and draw --sheet --limit
    bool Drawing = false;                 // list --drawing
    std::optional<std::string> Order;     // list and draw --sheet --order
    std::optional<std::string> Random;    // list and draw --random SEED
    bool First = false;                   // draw --first
    bool Sheet = false;                   // draw --sheet
    std::optional<std::string> Threads;   // count and list --threads
    bool Distinct = false;                // count, list and draw --sheet --distinct
    bool Estimate = false;                // count --estimate
    std::optional<std::string> Parts;     // count --parts N
    std::optional<std::string> Part;      // count --part K
    bool Quiet = false;                   // count and list --quiet
    std::optional<std::string> Output;    // draw and export -o / --output
    std::string Text;                     // ShowText: the help or the version to print
};

// Throws UsageError for arguments of the wrong shape.
CommandLine ParseCommandLine(const std::vector<std::string>& args);

}  // namespace tessalune::cli
