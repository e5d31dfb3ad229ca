#include "search/count_parts.h"

#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include "catalogue/board_file.h"
#include "catalogue/piece_kinds.h"
#include "search/count_plan.h"
#include "search/counting_observer.h"
#include "search/exact_cover/kind_coverings.h"
#include "search/progress.h"
#include "search/threads/task_split.h"

namespace tessalune {

namespace {

// The board's count searched by the bitboard search: the plan's tasks, dealt
// out (the cut is shallower than the depths whose dead ends are cached, so
// every process cuts the same tree).
std::int64_t HexiamondPart(const BoardDefinition& board, bool distinct, int parts, int part, ProgressGauge* gauge) {
    const CountPlan plan = PlanCount(board, distinct, 1);
    if (!plan.Tables) return part == 1 ? plan.Counted : 0;
    const std::vector<SearchTask> tasks = SplitIntoTasks(*plan.Tables, parts * PartSubtreesEach);
    const auto work = std::make_unique<SearchWork>();
    std::optional<LeastImageTest> leastImage;
    CountingObserver observer = CountingObserverOf(plan, work->Path, leastImage, nullptr);
    const std::size_t mine = tasks.size() / static_cast<std::size_t>(parts) + 1;
    std::size_t done = 0;
    for (std::size_t i = static_cast<std::size_t>(part - 1); i < tasks.size(); i += static_cast<std::size_t>(parts)) {
        RunTask(*plan.Tables, tasks[i], work->Path, work->DeadEndCache, observer);
        if (gauge != nullptr) gauge->Set(static_cast<double>(++done) / static_cast<double>(mine));
    }
    return observer.Coverings() * plan.Multiplier;
}

std::int64_t CountOf(const BoardDefinition& board, bool distinct, int parts, int part, ProgressGauge* gauge) {
    if (const std::optional<BoardDefinition> classic = AsHexiamondBoard(board))
        return HexiamondPart(*classic, distinct, parts, part, gauge);
    if (HasPieceKinds(board)) return CountKindCoveringsPart(board, distinct, parts, part, gauge);
    return HexiamondPart(board, distinct, parts, part, gauge);
}

}  // namespace

PartCount CountPart(const BoardDefinition& board, bool distinct, int parts, int part, ProgressGauge* gauge) {
    if (parts < 1 || parts > MostParts) throw std::invalid_argument("the parts must be 1 to " + std::to_string(MostParts));
    if (part < 1 || part > parts) throw std::invalid_argument("the part must be 1 to " + std::to_string(parts));
    PartCount count;
    // With distinct, the two counts take about a half each of the progress.
    ProgressGauge first, second;
    count.Coverings = CountOf(board, false, parts, part, distinct ? &first : gauge);
    if (distinct) {
        if (gauge != nullptr) gauge->Set(0.5);
        count.Distinct = CountOf(board, true, parts, part, &second);
    }
    if (gauge != nullptr) gauge->Set(1.0);
    return count;
}

std::string CountedBoardHash(const BoardDefinition& board) {
    // The name as one character: "= \"-\"" on the copy draws a false
    // overlap warning from GCC 12.
    BoardDefinition unnamed = board;
    unnamed.Name.assign(1, '-');
    // The file's text holds the cells, the pieces and mirror; syms as the
    // search takes it (a file may leave it out, see BoardFileOf).
    std::string text = BoardFileText(BoardFileOf(unnamed));
    text.append("syms ").append(std::to_string(board.Syms)).append("\n");
    std::uint64_t hash = 0xcbf29ce484222325ull;  // FNV-1a, 64 bits
    for (const char c : text) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    char digits[17];
    std::snprintf(digits, sizeof digits, "%016llx", static_cast<unsigned long long>(hash));
    return digits;
}

}  // namespace tessalune
