#include "search/task_split.h"

#include <bit>
#include <memory>

namespace tessalune {

namespace {

// The share of the search before the node just placed at depth: the nodes
// above it have saved the placements still to try, beside the current one.
double ShareBeforeNode(const SearchPath& path, int depth) {
    double done = 0.0;
    double share = 1.0;
    for (int d = 0; d < depth; ++d) {
        const SearchNode& node = path[static_cast<std::size_t>(d)];
        const int total = std::popcount(node.Initial);
        if (total == 0) break;
        const int finished = total - std::popcount(node.Candidates) - 1;
        done += share * finished / total;
        share /= total;
    }
    return done;
}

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
        task.ShareBefore = ShareBeforeNode(path_, depth);
        tasks_.push_back(task);
        return false;
    }
    bool Covering(int depth, int anchor, int via) {
        if (depth > cut_) return false;  // below the cut: the task of its node finds it
        SearchTask task;
        task.Node = NodeOnPathAt(path_, depth - 1);
        task.Node.Anchors[static_cast<std::size_t>(depth - 1)] = anchor;
        task.Node.Vias[static_cast<std::size_t>(depth)] = static_cast<std::int8_t>(via);
        task.Node.Depth = static_cast<std::int8_t>(depth);
        task.IsCovering = true;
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
    struct Work {
        SearchPath Path;
        DeadEnds DeadEndCache;
    };
    const auto work = std::make_unique<Work>();
    std::vector<SearchTask> tasks;
    for (int cut = 1; cut <= MaxSplitDepth; ++cut) {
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
