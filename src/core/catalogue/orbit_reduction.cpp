#include "catalogue/orbit_reduction.h"

#include <algorithm>

#include "catalogue/board_transform.h"

namespace tessalune {

namespace {

BoardTransform TransformOf(const BoardSymmetry& symmetry) { return {symmetry.Turns, symmetry.Reflect}; }

// The orientations of the set that are the least of their images, or 0 when
// a symmetry other than the identity keeps one of them.
std::uint16_t Representatives(int piece, std::uint16_t set, const std::vector<BoardTransform>& kept) {
    std::uint16_t representatives = 0;
    for (int orient = 1; orient <= Pieces().OrientCount[piece]; ++orient) {
        if ((set >> (orient - 1) & 1) == 0) continue;
        int least = orient;
        for (std::size_t k = 1; k < kept.size(); ++k) {
            const int image = TransformedOrientation(piece, orient, kept[k]);
            if (image == orient) return 0;
            least = std::min(least, image);
        }
        if (least == orient) representatives |= static_cast<std::uint16_t>(1u << (orient - 1));
    }
    return representatives;
}

}  // namespace

OrbitReduction ReducedBySymmetries(const std::vector<BoardSymmetry>& symmetries, PieceSet pieces,
                                   const OrientationSets& orientations) {
    // The symmetries that keep every piece's orientations, the identity first.
    std::vector<BoardTransform> kept;
    for (const BoardSymmetry& symmetry : symmetries)
        if (TransformedOrientations(orientations, TransformOf(symmetry)).items == orientations.items)
            kept.push_back(TransformOf(symmetry));
    if (kept.size() <= 1) return {orientations, 1};
    // Piece 10 first: the orientations a board's Syms keeps of it are often
    // such representatives already, and a search restricted as that one is
    // costs about as much.
    for (int i = 0; i < PieceCount; ++i) {
        const int piece = i == 0 ? SymmetryPiece : i < SymmetryPiece ? i : i + 1;
        if ((pieces >> (piece - 1) & 1) == 0 || orientations[piece] == 0) continue;
        const std::uint16_t representatives = Representatives(piece, orientations[piece], kept);
        if (representatives == 0) continue;
        OrbitReduction reduction{orientations, static_cast<int>(kept.size())};
        reduction.Orientations[piece] = representatives;
        return reduction;
    }
    return {orientations, 1};
}

int LeastLosslessSyms(const std::vector<BoardSymmetry>& symmetries) {
    // Each orientation's set needs its least member among those tried.
    int least = 1;
    for (int orient = 1; orient <= Pieces().OrientCount[SymmetryPiece]; ++orient) {
        int leastImage = orient;
        for (const BoardSymmetry& symmetry : symmetries)
            leastImage = std::min(leastImage, TransformedOrientation(SymmetryPiece, orient, TransformOf(symmetry)));
        least = std::max(least, leastImage);
    }
    return least;
}

}  // namespace tessalune
