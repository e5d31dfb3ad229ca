/*
 * Keeps one status line up to date from a thread of its own while the work goes on elsewhere. The
 * thread wakes at a fixed interval, reads the gauge and redraws the line in place; Follow changes
 * what it reports on, and Wipe clears the line so that other output can be printed. The mutex
 * guards the text, gauge, start time and shown length that these share.
 */
#include "progress_display.h"

#include <cmath>
#include <algorithm>
#include <cstdio>
#include <ostream>

namespace tessalune::cli {

std::string ProgressLine(const std::string& what, double share, double seconds) {
    char text[96];
    // The time left assumes a steady pace: a share of 0.25 after 30 s gives 30 * 0.75 / 0.25 = 90
    // s. Below 0.001 no estimate is given, which also avoids dividing by zero.
    if (share >= 0.001)
        std::snprintf(text, sizeof text, ": %.0f%% done, %.0f s, about %.0f s left", std::floor(share * 100.0), seconds,
                      seconds * (1.0 - share) / share);
    else
        std::snprintf(text, sizeof text, ": %.0f%% done, %.0f s", std::floor(share * 100.0), seconds);
    return what + text;
}

ProgressDisplay::ProgressDisplay(const ProgressOutput& output, std::string what)
    : err_(output.Stream), settings_(output.Settings), what_(std::move(what)) {
    if (settings_.Show) thread_ = std::thread([this] { Show(); });
}

ProgressDisplay::~ProgressDisplay() {
    if (!thread_.joinable()) return;
    {
        // Setting done_ under the lock keeps the wake-up from falling between the thread's test of
        // it and its wait.
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    wake_.notify_one();
    thread_.join();
    WipeLine();
}

// The gauge is kept by address, so it must live until the next Follow or the end of this display.
void ProgressDisplay::Follow(std::string what, const ProgressGauge& gauge, std::chrono::steady_clock::time_point start) {
    const std::lock_guard lock(mutex_);
    what_ = std::move(what);
    shownGauge_ = &gauge;
    start_ = start;
}

void ProgressDisplay::Wipe() {
    const std::lock_guard lock(mutex_);
    WipeLine();
}

// The caller must hold the mutex, or the thread must have ended, as in the destructor.
void ProgressDisplay::WipeLine() {
    if (shown_ > 0) err_ << '\r' << std::string(shown_, ' ') << '\r' << std::flush;
    shown_ = 0;
}

void ProgressDisplay::Show() {
    std::unique_lock lock(mutex_);
    // The lock is released while waiting and held while drawing. The first line appears after one
    // full interval, so shorter work shows none.
    while (!wake_.wait_for(lock, settings_.Interval, [this] { return done_; })) {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
        std::string line = ProgressLine(what_, shownGauge_->Share(), seconds);
        const std::size_t length = line.size();
        if (length < shown_) line += std::string(shown_ - length, ' ');  // over what was there before
        err_ << '\r' << line << std::flush;
        // Stays at the longest line since the last wipe, so that WipeLine blanks all of it.
        shown_ = std::max(shown_, length);
    }
}

}  // namespace tessalune::cli
