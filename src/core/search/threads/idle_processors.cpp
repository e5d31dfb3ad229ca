#include "search/threads/idle_processors.h"

#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>

namespace tessalune {

namespace {

// The processors this program may run on: those of its affinity mask where
// the system gives one (a program started by "taskset -c 0,1" has two).
int ProcessorsForThisProgram() {
    cpu_set_t set;
    CPU_ZERO(&set);
    if (sched_getaffinity(0, sizeof set, &set) == 0) return std::max(1, CPU_COUNT(&set));
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

int OnlineProcessors(int processors) {
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? static_cast<int>(std::min<long>(online, 1L << 20)) : processors;
}

// The next field of the text, after spaces.
std::string_view NextField(std::string_view& text) {
    const std::size_t begin = std::min(text.find_first_not_of(' '), text.size());
    const std::size_t end = std::min(text.find_first_of(" \n", begin), text.size());
    const std::string_view field = text.substr(begin, end - begin);
    text.remove_prefix(end);
    return field;
}

}  // namespace

std::optional<int> BusyElsewhere(std::string_view loadAverage) {
    double lastMinute = 0;
    const std::string_view first = NextField(loadAverage);
    const auto [end, error] = std::from_chars(first.data(), first.data() + first.size(), lastMinute);
    if (error != std::errc{} || end != first.data() + first.size() || !std::isfinite(lastMinute) || lastMinute < 0)
        return std::nullopt;
    NextField(loadAverage);
    NextField(loadAverage);
    const std::string_view tasks = NextField(loadAverage);
    const std::size_t slash = tasks.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    int runnable = 0;
    const auto [runnableEnd, runnableError] = std::from_chars(tasks.data(), tasks.data() + slash, runnable);
    if (runnableError != std::errc{} || runnableEnd != tasks.data() + slash || runnable < 1) return std::nullopt;
    // The reading thread is runnable itself.
    return std::min(runnable - 1, static_cast<int>(std::lround(std::min(lastMinute, 1e6))));
}

int ThreadsForIdleProcessors(int processors, int online, int busy) {
    return std::clamp(std::min(processors, online - busy), 1, std::max(1, processors));
}

int IdleProcessorCount() {
    const int processors = ProcessorsForThisProgram();
    std::ifstream file("/proc/loadavg");
    const std::string text{std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    const std::optional<int> busy = file ? BusyElsewhere(text) : std::nullopt;
    return ThreadsForIdleProcessors(processors, OnlineProcessors(processors), busy.value_or(0));
}

}  // namespace tessalune
