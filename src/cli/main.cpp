#include <unistd.h>

#include <iostream>
#include <string>
#include <vector>

#include "cli.h"
#include "fd_output_buffer.h"
#include "output_file.h"

int main(int argc, char** argv) {
    tessalune::cli::CleanUpTemporaryFilesOnSignals();
    // Standard output through a buffer of our own, so that a failed write
    // is reported with its reason.
    tessalune::cli::FdOutputBuffer buffer(STDOUT_FILENO);
    std::ostream out(&buffer);
    const std::vector<std::string> args(argv + 1, argv + argc);
    tessalune::cli::ProgressSettings progress;
    progress.Show = isatty(STDERR_FILENO) != 0;
    return tessalune::cli::RunCli(args, out, std::cerr, progress);
}
