#pragma once

// Counts of several boards on threads that share them: each thread counts a
// board of its own while there are boards left to start, and only the last
// boards' searches are shared out (see work_sharing.h). A thread so keeps a
// board's dead ends to itself for as long as it can, and no thread idles
// while another has work. Boards of piece kinds (other than the hexiamonds
// each once) are counted one at a time, each on every thread, so that two
// such counts never hold their memory at once.

#include <cstdint>
#include <exception>
#include <vector>

#include "catalogue/board_definition.h"

namespace tessalune {

class ProgressGauge;

// A board to count: its coverings, or with Distinct its distinct coverings
// (as CountCoverings and CountDistinctCoverings count them).
struct CountJob {
    const BoardDefinition* Board = nullptr;
    bool Distinct = false;
};

// Hears how the counts go. Its calls come from any of the threads, one at a
// time.
class CountListener {
public:
    virtual ~CountListener() = default;
    // The job's board is about to be prepared and searched.
    virtual void Started(int job) = 0;
    // Where the job's count shows how far it has got; none shows nothing.
    virtual ProgressGauge* Gauge(int job) = 0;
    // The job's number of coverings, or the reason its board cannot be
    // searched (a std::length_error) or counted (a CountOverflow). False ends the counts not yet done:
    // no more jobs are counted.
    virtual bool Counted(int job, std::int64_t coverings, const std::exception_ptr& failure) = 0;
};

// Counts the jobs on the given number of threads (clamped to 1 to
// MaxCountThreads; one thread counts them one after another, in order).
void CountJobs(const std::vector<CountJob>& jobs, int threads, CountListener& listener);

}  // namespace tessalune
