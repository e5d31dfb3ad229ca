#pragma once

// The time a search has spent searching: from its start, less the time it
// waited paused on a covering for the user to answer.

#include <QElapsedTimer>
#include <chrono>
#include <optional>

namespace tessalune {

class SearchClock {
public:
    void Start() {
        clock_.start();
        paused_ = std::chrono::milliseconds{0};
        pausedAt_.reset();
    }
    void Pause() {
        if (!pausedAt_) pausedAt_ = Now();
    }
    void Resume() {
        if (pausedAt_) paused_ += Now() - *pausedAt_;
        pausedAt_.reset();
    }
    std::chrono::milliseconds Spent() const { return pausedAt_.value_or(Now()) - paused_; }

private:
    std::chrono::milliseconds Now() const {
        return std::chrono::milliseconds(clock_.isValid() ? clock_.elapsed() : 0);
    }

    QElapsedTimer clock_;
    std::chrono::milliseconds paused_{0};
    std::optional<std::chrono::milliseconds> pausedAt_;
};

}  // namespace tessalune
