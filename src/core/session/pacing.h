#pragma once

// How often a search in a window repaints the picture and lets events
// through. A search runs in the window's own thread, so the window is only
// as responsive as these allow: the search repaints after placements and
// removals that leave fewer than RepaintDepth pieces, lets events through
// after removals that leave fewer than EventsDepth pieces, and deeper down
// asks the window every EventPollInterval removals whether events are due,
// which the window answers by the time since it last let them through
// (EventInterval). The picture on screen changes at most once a display
// refresh (RepaintInterval), however often the search repaints.

#include <chrono>

namespace tessalune::pacing {

constexpr int RepaintDepth = 3;
constexpr int EventsDepth = 6;
constexpr int EventPollInterval = 1024;
constexpr std::chrono::milliseconds EventInterval{10};
constexpr std::chrono::milliseconds RepaintInterval{16};  // a display refresh at 60 Hz, rounded down

}  // namespace tessalune::pacing
