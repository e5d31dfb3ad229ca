#pragma once

// Zeroed memory for a large table that a search reads and writes all over
// (a cache of states, a memo of subtrees), mapped from the system in pages
// of 2 MiB where it grants them: in pages of 4 KiB nearly every state kept
// costs a page fault of its own, and on a virtual machine a fault costs
// microseconds. A table of more than 2 MiB takes whole pages of 2 MiB.

#include <cstddef>
#include <cstdint>
#include <memory>

namespace tessalune {

struct UnmapTable {
    std::size_t Bytes = 0;
    void operator()(std::uint64_t* words) const;
};

using ZeroedTable = std::unique_ptr<std::uint64_t[], UnmapTable>;

// A table of the given number of words (at least one), each 0. Throws
// std::bad_alloc when the system has no room for it.
ZeroedTable ZeroedWords(std::size_t words);

}  // namespace tessalune
