#pragma once

// How far a long search has got, on one line of standard error that is
// written over in place while the search runs: the share done, the time
// spent and an estimate of the time left. Only for a terminal: a file or a
// pipe gets none of it.

#include <chrono>
#include <condition_variable>
#include <iosfwd>
#include <mutex>
#include <string>
#include <thread>

#include "search/progress.h"

namespace tessalune::cli {

struct ProgressSettings {
    bool Show = false;  // standard error is a terminal, and --quiet was not given
    std::chrono::milliseconds Interval{500};
};

// Where progress goes, and whether it is shown.
struct ProgressOutput {
    std::ostream& Stream;
    ProgressSettings Settings;
};

// Shows the progress of a search for as long as it lives, from a thread of
// its own, and clears its line when it goes.
class ProgressDisplay {
public:
    // Shows what with the display's own gauge.
    ProgressDisplay(const ProgressOutput& output, std::string what);
    ~ProgressDisplay();
    ProgressDisplay(const ProgressDisplay&) = delete;
    ProgressDisplay& operator=(const ProgressDisplay&) = delete;

    // The gauge for the search to keep up to date; none when nothing is shown,
    // so that the search does no work for it.
    ProgressGauge* Gauge() { return settings_.Show ? &gauge_ : nullptr; }
    bool Shown() const { return settings_.Show; }

    // From now on shows what with the given gauge (which outlives the display
    // or the next call), timed from start.
    void Follow(std::string what, const ProgressGauge& gauge, std::chrono::steady_clock::time_point start);
    // Clears the line for a moment, so that what another thread writes to the
    // same terminal is not written over it.
    void Wipe();

private:
    void Show();
    void WipeLine();

    std::ostream& err_;
    ProgressSettings settings_;
    std::string what_;
    ProgressGauge gauge_;
    const ProgressGauge* shownGauge_ = &gauge_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::size_t shown_ = 0;  // the length of the line on show
    std::mutex mutex_;
    std::condition_variable wake_;
    bool done_ = false;
    std::thread thread_;
};

// The line for a share done after some time: "NAME: 37% done, 12 s, about 20 s left".
std::string ProgressLine(const std::string& what, double share, double seconds);

}  // namespace tessalune::cli
