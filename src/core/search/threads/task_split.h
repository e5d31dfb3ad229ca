#pragma once

// The search tree cut at one depth into subtrees, in search order: units of
// work that threads share out. Each task is the node at the cut (the board
// with that many pieces placed) and the placements that led to it, or a
// covering found above the cut.

#include <vector>

#include "search/bitboard/dead_ends.h"
#include "search/bitboard/node_on_path.h"
#include "search/bitboard/search_engine.h"

namespace tessalune {

// The deepest cut; shallower than the depths whose dead ends are cached, so
// that the cut's pass never takes a node it did not search below for dead.
constexpr int MaxSplitDepth = 5;
static_assert(MaxSplitDepth < DeadEnds::FirstDepth);

struct SearchTask {
    NodeOnPath Node;          // at the cut; for a covering, Depth and the placements only
    bool IsCovering = false;  // a covering of Node.Depth pieces, found above the cut
    double ShareBefore = 0.0;  // of the whole search, what lies before the task
};

// The tasks of the tables' search, cut at the shallowest depth that gives at
// least the given number of them (or at MaxSplitDepth).
std::vector<SearchTask> SplitIntoTasks(const SearchTables& tables, int atLeast);

// Sets the path as the search has it at the task's node (for a covering
// task: the nodes above its last placement). Returns the task's depth.
int SetPathOfTask(const SearchTask& task, SearchPath& path);

}  // namespace tessalune

namespace tessalune {

// Searches one task with the observer: its subtree, or its covering.
template <SearchObserver Observer>
void RunTask(const SearchTables& tables, const SearchTask& task, SearchPath& path, DeadEnds& deadEnds,
             Observer& observer) {
    const int depth = SetPathOfTask(task, path);
    if (!task.IsCovering)
        RunSearchBelow(tables, path, depth, deadEnds, observer);
    else if (depth == 0)
        observer.CoveringAtRoot();
    else
        observer.Covering(depth, task.Node.Anchors[static_cast<std::size_t>(depth - 1)],
                          task.Node.Vias[static_cast<std::size_t>(depth)]);
}

}  // namespace tessalune
