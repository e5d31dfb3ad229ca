#include "search/covering.h"

namespace tessalune {

std::string CoveringText(const BoardDefinition& board, const Covering& covering) {
    std::string text = board.Pattern;
    const PieceTable& pieces = Pieces();
    for (int i = 0; i < covering.Count; ++i) {
        const Placement& p = covering.Placements[static_cast<std::size_t>(i)];
        for (const std::int32_t offset : pieces.Offsets[p.Piece][p.Orient]) {
            const std::size_t at = static_cast<std::size_t>(p.Anchor + offset - 1);
            if (at < text.size() && text[at] == 'X') text[at] = PieceLetter(p.Piece);
        }
    }
    return text;
}

}  // namespace tessalune
