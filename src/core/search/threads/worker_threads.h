#pragma once

// Work shared among threads: the calling thread and up to workers - 1 more.

#include <system_error>
#include <thread>
#include <vector>

namespace tessalune {

// At most this many threads take part in a count, however many are asked for.
constexpr int MaxCountThreads = 64;

// Calls work(i) on thread i, the calling thread being 0, and waits for all of
// them. A thread that cannot be started is left out: the work must be handed
// out as it goes (from a shared counter), so that fewer threads still do all
// of it. The other threads are waited for even when the calling thread's
// work throws.
template <class Work>
void RunOnWorkers(int workers, Work work) {
    std::vector<std::thread> pool;
    struct Joiner {
        std::vector<std::thread>& Threads;
        ~Joiner() {
            for (std::thread& t : Threads) t.join();
        }
    } joiner{pool};
    for (int i = 1; i < workers; ++i) {
        try {
            pool.emplace_back(work, i);
        } catch (const std::system_error&) {
            break;
        }
    }
    work(0);
}

}  // namespace tessalune
