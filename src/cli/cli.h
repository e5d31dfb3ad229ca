#pragma once

#include <iosfwd>
#include <string>
#include <vector>

#include "progress_display.h"

namespace tessalune::cli {

constexpr int ExitOk = 0;
constexpr int ExitFailure = 1;  // a count past the range of its numbers, or an unforeseen failure inside the program
constexpr int ExitUsage = 2;    // wrong arguments, a broken board file, no such covering, an output that cannot be written

// Runs the command line (arguments without the program name) and returns the
// exit status. Results go to out, problems as one line to err. A failure to
// write out is such a problem too; when out writes through an FdOutputBuffer
// the message gives the system's reason.
// With progress.Show, long searches show how far they have got on err (the
// program sets it when standard error is a terminal; --quiet clears it).
int RunCli(const std::vector<std::string>& args, std::ostream& out, std::ostream& err,
           const ProgressSettings& progress = {});

}  // namespace tessalune::cli
