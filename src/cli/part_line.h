#pragma once

// The line a part of a count writes ("count BOARD --parts N --part K") and
// "merge" reads back: one JSON object on one line,
//   {"board":"Diamond shape","hash":"5a0c...","parts":7,"part":3,
//    "coverings":22,"distinct":22,"seconds":0.012,"version":"0.9.0"}
// with "distinct" only when the distinct coverings were counted.

#include <cstdint>
#include <optional>
#include <string>

namespace tessalune::cli {

// This program's version, as --version gives it.
extern const char* const ProgramVersion;

struct PartResult {
    std::string Board;  // the board's name
    std::string Hash;   // CountedBoardHash
    std::int64_t Parts = 1;
    std::int64_t Part = 1;
    std::int64_t Coverings = 0;
    std::optional<std::int64_t> Distinct;
    double Seconds = 0.0;
    std::string Version;
};

std::string PartLineText(const PartResult& result);

// The result a line gives; what is wrong with it otherwise (UsageError),
// after where ("FILE:LINE").
PartResult ParsePartLine(const std::string& line, const std::string& where);

}  // namespace tessalune::cli
