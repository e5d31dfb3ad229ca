/*
 * Declares the table of boards, the counts and the listing, each written to the stream it is
 * given.
 */
#pragma once

#include <iosfwd>
#include <optional>
#include <vector>

namespace tessalune::cli {

void ListBoards(std::ostream& out);
void CountCoverings(const std::vector<int>& boards, std::optional<long> threads, std::ostream& out);
void ListCoverings(int board, std::optional<long> limit, std::ostream& out);

}  // namespace tessalune::cli
