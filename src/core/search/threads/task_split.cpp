/*
 * Cuts a search tree into a list of tasks in search order by running the search itself with an
 * observer that turns back at a cut depth. SplitIntoTasks repeats that pass with the cut one level
 * deeper until it has enough tasks, and SetPathOfTask later puts a task's position back on a path.
 */
#include "search/threads/task_split.h"

#include <memory>

#include "search/progress.h"

namespace tessalune {

namespace {

// Walks the tree down to the cut and keeps its nodes there and the coverings
// above it.
class TaskCollector {
public:
    TaskCollector(const SearchPath& path, int cut, std::vector<SearchTask>& tasks)
        : path_(path), cut_(cut), tasks_(tasks) {}

    bool Descends(int depth) const { return depth <= cut_; }
    bool Placed(int depth, int, int) {
        if (depth != cut_) return false;
        SearchTask task;
        task.Node = NodeOnPathAt(path_, depth);
        // The nodes above it are on their current placements.
        task.ShareBefore = ShareBefore(path_, 0, ~0ull, depth - 1, path_[static_cast<std::size_t>(depth)].Via);
        tasks_.push_back(task);
        return false;
    }
    bool Covering(int depth, int anchor, int via) {
        if (depth > cut_) return false;  // below the cut: the task of its node finds it
        SearchTask task;
        task.Node = NodeOnPathAt(path_, depth - 1);
        // The last placement is not on the path as a node, so it is added by hand to the node
        // above. For a covering at depth 3 that node is at depth 2, and the placement goes into
        // Anchors[2] and Vias[3].
        const auto d = static_cast<std::size_t>(depth);
        task.Node.Anchors[d - 1] = anchor;
        task.Node.Vias[d] = static_cast<std::int8_t>(via);
        task.Node.Depth = static_cast<std::int8_t>(depth);
        task.IsCovering = true;
        // A covering takes the share of the task before it, as it has no subtree to measure.
        task.ShareBefore = tasks_.empty() ? 0.0 : tasks_.back().ShareBefore;
        tasks_.push_back(task);
        return false;
    }
    bool CoveringAtRoot() {
        SearchTask task;
        task.IsCovering = true;
        tasks_.push_back(task);
        return false;
    }
    static bool Removed(int) { return false; }
    static void Exhausted() {}

private:
    const SearchPath& path_;
    int cut_;
    std::vector<SearchTask>& tasks_;
};

}  // namespace

std::vector<SearchTask> SplitIntoTasks(const SearchTables& tables, int atLeast) {
    const auto work = std::make_unique<SearchWork>();
    std::vector<SearchTask> tasks;
    for (int cut = 1; cut <= MaxSplitDepth; ++cut) {
        // Each pass starts again from the root, so tasks kept from the shallower cut would be
        // there twice.
        tasks.clear();
        TaskCollector collector(work->Path, cut, tasks);
        RunSearch(tables, work->Path, work->DeadEndCache, collector);
        if (static_cast<int>(tasks.size()) >= atLeast) break;
    }
    return tasks;
}

int SetPathOfTask(const SearchTask& task, SearchPath& path) {
    return task.IsCovering ? SetPlacementsOf(task.Node, path) : SetPathTo(task.Node, path, task.Node.Initial);
}

}  // namespace tessalune
