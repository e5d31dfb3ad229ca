#pragma once

// How many threads a count should take by default: one for each processor
// this program may run on that no other program keeps busy. A thread on a
// processor that another program holds only waits its turn there, and makes
// the threads that share work with it wait too.

#include <optional>
#include <string_view>

namespace tessalune {

// The programs' threads that keep processors busy besides the one reading,
// from the text of /proc/loadavg ("0.95 0.61 0.40 3/412 1234"): those
// runnable now, but no more than the load of the last minute says, so that
// a program that only just woke up does not count. None when the text does
// not read so.
std::optional<int> BusyElsewhere(std::string_view loadAverage);

// The threads for processors of which busy are kept busy by other programs:
// those left, at least one and at most the processors.
int ThreadsForIdleProcessors(int processors, int online, int busy);

// One thread for each processor this program may run on that no other
// program keeps busy now (as the system tells, where it does), at least one.
int IdleProcessorCount();

}  // namespace tessalune
