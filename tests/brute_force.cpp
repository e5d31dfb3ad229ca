#include "brute_force.h"

#include <algorithm>
#include <map>
#include <set>

#include "catalogue/pieces.h"

namespace tessalune::testing {

namespace {

using Covering = std::vector<std::pair<Triangle, int>>;  // sorted

LatticePoint ToLattice(int x, int y) { return {(x - y - 1) / 2, y}; }

LatticePoint Low(const Shape& shape) {
    LatticePoint low = shape.begin()->front();
    for (const Triangle& t : shape) low = std::min(low, t.front());
    return low;
}

Triangle Moved(Triangle t, int da, int db) {
    for (LatticePoint& p : t) p = {p.first + da, p.second + db};
    return t;
}

// The twelve hexiamonds' shapes in every orientation, from one row of the
// piece table each.
std::vector<std::vector<Shape>> PieceOrientations() {
    std::vector<std::vector<Shape>> orientations(PieceCount + 1);
    for (int piece = 1; piece <= PieceCount; ++piece) {
        const int anchor = Pieces().OddRow[piece][1] ? 34 : 44;
        std::vector<int> cells;
        for (const int offset : Pieces().Offsets[piece][1]) cells.push_back(anchor + offset);
        for (const Shape& s : Orbit(ShapeOfCells(cells))) orientations[static_cast<std::size_t>(piece)].push_back(s);
    }
    return orientations;
}

class Counter {
public:
    Counter(const Shape& board, std::uint32_t pieces) : board_(board), unused_(pieces), shapes_(PieceOrientations()) {
        // The board's symmetries as (turns, reflect) with the shift back onto it.
        const Shape normal = Normalised(board);
        const LatticePoint low = Low(board);
        for (int turns = 0; turns < 6; ++turns)
            for (const bool reflect : {false, true}) {
                const Shape image = Transform(board, turns, reflect);
                if (Normalised(image) != normal) continue;
                const LatticePoint imageLow = Low(image);
                symmetries_.push_back({turns, reflect, low.first - imageLow.first, low.second - imageLow.second});
            }
    }

    BruteForceCount Run() {
        Search();
        return count_;
    }

private:
    struct Symmetry {
        int turns;
        bool reflect;
        int da;
        int db;
    };

    void Search() {
        const auto first = std::find_if(board_.begin(), board_.end(), [&](const Triangle& t) { return !covered_.contains(t); });
        if (first == board_.end()) {
            Found();
            return;
        }
        for (int piece = 1; piece <= PieceCount; ++piece) {
            if ((unused_ >> (piece - 1) & 1) == 0) continue;
            for (const Shape& shape : shapes_[static_cast<std::size_t>(piece)])
                for (const Triangle& onFirst : shape) {
                    // Shift the shape so that onFirst lands on the first free triangle.
                    const int da = first->front().first - onFirst.front().first;
                    const int db = first->front().second - onFirst.front().second;
                    if (Moved(onFirst, da, db) != *first) continue;  // a triangle of the other kind
                    std::vector<Triangle> placed;
                    for (const Triangle& t : shape) placed.push_back(Moved(t, da, db));
                    if (!std::all_of(placed.begin(), placed.end(),
                                     [&](const Triangle& t) { return board_.contains(t) && !covered_.contains(t); }))
                        continue;
                    for (const Triangle& t : placed) covered_.emplace(t, piece);
                    unused_ &= ~(1u << (piece - 1));
                    Search();
                    unused_ |= 1u << (piece - 1);
                    for (const Triangle& t : placed) covered_.erase(t);
                }
        }
    }

    void Found() {
        ++count_.coverings;
        const Covering self(covered_.begin(), covered_.end());
        Covering least = self;
        for (const Symmetry& s : symmetries_) {
            Covering image;
            for (const auto& [triangle, piece] : covered_) {
                const Shape moved = Transform(Shape{triangle}, s.turns, s.reflect);
                image.emplace_back(Moved(*moved.begin(), s.da, s.db), piece);
            }
            std::sort(image.begin(), image.end());
            least = std::min(least, image);
        }
        if (least == self) ++count_.distinct;
    }

    const Shape& board_;
    std::uint32_t unused_;
    std::vector<std::vector<Shape>> shapes_;
    std::vector<Symmetry> symmetries_;
    std::map<Triangle, int> covered_;
    BruteForceCount count_;
};

}  // namespace

Triangle DrawingTriangle(int line, int column) {
    Triangle t;
    if ((line + column) % 2 == 0)  // up
        t = {ToLattice(column + 1, line), ToLattice(column, line + 1), ToLattice(column + 2, line + 1)};
    else
        t = {ToLattice(column, line), ToLattice(column + 2, line), ToLattice(column + 1, line + 1)};
    std::sort(t.begin(), t.end());
    return t;
}

Shape DrawingShape(const std::vector<std::string>& drawing) {
    Shape shape;
    for (int line = 0; line < static_cast<int>(drawing.size()); ++line)
        for (int column = 0; column < static_cast<int>(drawing[static_cast<std::size_t>(line)].size()); ++column)
            if (drawing[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)] == 'X')
                shape.insert(DrawingTriangle(line, column));
    return shape;
}

BruteForceCount CountByBruteForce(const Shape& board, std::uint32_t pieces) { return Counter(board, pieces).Run(); }

}  // namespace tessalune::testing
