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

// Has the system back each page of 2 MiB of a table of that many words now,
// by writing a word of each, for a table that threads read before they
// write: a page first read is mapped to the system's shared zero page, and
// the first write to it then replaces that mapping on every processor the
// process runs on, an interrupt to each (a count of a small board on two
// threads took a sixth longer).
void BackPagesNow(const ZeroedTable& table, std::size_t words);

}  // namespace tessalune
