#pragma once

// Runs the command line in-process and keeps what it printed.

#include <sstream>
#include <string>
#include <vector>

#include "cli.h"

namespace tessalune::testing {

struct CliRun {
    int status;
    std::string out;
    std::string err;
};

inline CliRun RunCommand(const std::vector<std::string>& args) {
    std::ostringstream out, err;
    const int status = cli::RunCli(args, out, err);
    return {status, out.str(), err.str()};
}

}  // namespace tessalune::testing
