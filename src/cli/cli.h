#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace tessalune::cli {

constexpr int ExitOk = 0;
constexpr int ExitFailure = 1;
constexpr int ExitUsage = 2;

// Runs the command line (arguments without the program name) and returns the
// exit status. Results go to out, problems as one line to err.
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace tessalune::cli
