#pragma once

// A deliberately plain copy of the search's pass loop, kept as the oracle that
// the real search must match covering for covering, and state for state at
// every point where a window can look.

#include <cstdint>
#include <string>
#include <vector>

#include "catalogue/board_definition.h"
#include "observed_state.h"

namespace tessalune::testing {

// The points where the pass loop lets a front end look at the search state.
enum class TraceKind {
    Top,       // after a placement or removal near the root
    Progress,  // the progress report after a removal that leaves fewer than six pieces
    Covering,  // the drawing of a covering, after the count went up
};

struct TracePoint {
    TraceKind kind;
    std::uint64_t state;  // ObservedState::Hash
    std::uint64_t next;   // ObservedState::NextHash
    bool pieceAhead;      // ObservedState::PieceAhead
};

struct ReferenceRun {
    std::vector<std::string> coverings;  // each as CoveringText writes it
    std::vector<TracePoint> trace;       // empty unless asked for
    ObservedState final;                 // the state when the loop has ended
};

// A complete search of a board, starting from stacks that hold zeros (as a
// new session has them); piece 10 gets the board's Syms orientations.
ReferenceRun RunReference(const BoardDefinition& board, bool withTrace);

// Every covering of the board, in the order the pass loop finds them.
std::vector<std::string> ReferenceCoverings(const BoardDefinition& board);

}  // namespace tessalune::testing
