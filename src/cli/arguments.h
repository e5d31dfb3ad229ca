#pragma once

// Parsing of the command line into a command, its boards and its options.

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace tessalune::cli {

// A problem with the arguments: reported as one line, exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Arguments {
    std::string command;
    std::vector<std::string> operands;
    std::optional<long> limit;
    std::optional<long> threads;
    std::optional<std::string> output;
    bool help = false;
};

Arguments ParseArguments(const std::vector<std::string>& args);

// A board given by its index in the list or by its exact name.
int ResolveBoard(const std::string& text);

// A whole number from minimum up; anything else is a UsageError naming what.
long ParseNumber(const std::string& text, long minimum, const std::string& what);

}  // namespace tessalune::cli
