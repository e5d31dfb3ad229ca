#pragma once

#include <stdexcept>

namespace tessalune::cli {

// A problem the user can mend (wrong arguments, a covering that does not
// exist, a file that cannot be written): one line on standard error and
// exit status 2.
class UsageError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace tessalune::cli
