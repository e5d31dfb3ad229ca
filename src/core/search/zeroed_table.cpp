#include "search/zeroed_table.h"

#include <sys/mman.h>

#include <cstdint>
#include <new>

namespace tessalune {

namespace {

constexpr std::size_t HugePage = std::size_t{2} << 20;

}  // namespace

void UnmapTable::operator()(std::uint64_t* words) const { munmap(words, Bytes); }

// The system backs a range with huge pages only where it is aligned to
// them: the table is mapped with a huge page to spare and trimmed to an
// aligned start, and its length rounded up to whole huge pages.
ZeroedTable ZeroedWords(std::size_t words) {
    const std::size_t wanted = words * sizeof(std::uint64_t);
    const std::size_t bytes = wanted < HugePage ? wanted : (wanted + HugePage - 1) / HugePage * HugePage;
    const std::size_t mapped = bytes < HugePage ? bytes : bytes + HugePage;
    void* map = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (map == MAP_FAILED) throw std::bad_alloc();
    auto* start = static_cast<unsigned char*>(map);
    if (mapped > bytes) {
        const std::size_t head = (HugePage - reinterpret_cast<std::uintptr_t>(start) % HugePage) % HugePage;
        if (head > 0) munmap(start, head);
        if (mapped - head > bytes) munmap(start + head + bytes, mapped - head - bytes);
        start += head;
    }
    // Only advice: without it the table is the same, in small pages.
    madvise(start, bytes, MADV_HUGEPAGE);
    return {reinterpret_cast<std::uint64_t*>(start), UnmapTable{bytes}};
}

void BackPagesNow(const ZeroedTable& table, std::size_t words) {
    for (std::size_t word = 0; word < words; word += HugePage / sizeof(std::uint64_t)) table[word] = 0;
}

}  // namespace tessalune
