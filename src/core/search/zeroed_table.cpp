#include "search/zeroed_table.h"

#include <sys/mman.h>

#include <new>

namespace tessalune {

void UnmapTable::operator()(std::uint64_t* words) const { munmap(words, Bytes); }

ZeroedTable ZeroedWords(std::size_t words) {
    const std::size_t bytes = words * sizeof(std::uint64_t);
    void* table = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (table == MAP_FAILED) throw std::bad_alloc();
    // Only advice: without it the table is the same, in small pages.
    madvise(table, bytes, MADV_HUGEPAGE);
    return {static_cast<std::uint64_t*>(table), UnmapTable{bytes}};
}

}  // namespace tessalune
