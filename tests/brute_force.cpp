/*
 * Counts the coverings of a board of lattice triangles by exhaustive search, in two ways. Counter
 * lays hexiamonds from the piece table, at most once each, straight on the triangles; KindCounter
 * takes pieces of any form with copies, numbers the board's cells and lists the placements before
 * it searches. Both cover the first free place, recurse and take the piece back, and both compare
 * a finished covering with its images under the board's symmetries to decide whether it adds to
 * the distinct count. The counts add up in the object, so each is built for one run.
 */
#include "brute_force.h"

#include <algorithm>
#include <compare>
#include <map>
#include <set>

#include "catalogue/pieces.h"

namespace tessalune::testing {

namespace {

using Covering = std::vector<std::pair<Triangle, int>>;  // sorted

// The division is exact only when x and y differ in parity, which holds for the corners that
// DrawingTriangle passes. Corner (1, 0) becomes (0, 0), and (0, 1) becomes (-1, 1).
LatticePoint ToLattice(int x, int y) { return {(x - y - 1) / 2, y}; }

// The shape must not be empty. A shift keeps the order of points, so the low points of two shapes
// that differ only by a shift correspond, and their difference is that shift.
LatticePoint Low(const Shape& shape) {
    LatticePoint low = shape.begin()->front();
    for (const Triangle& t : shape) low = std::min(low, t.front());
    return low;
}

// Adding the same amount to each vertex keeps sorted vertices sorted, so the result can be looked
// up among the board's triangles.
Triangle Moved(Triangle t, int da, int db) {
    for (LatticePoint& p : t) p = {p.first + da, p.second + db};
    return t;
}

// The twelve hexiamonds' shapes in every orientation, from one row of the
// piece table each.
std::vector<std::vector<Shape>> PieceOrientations() {
    // One entry more than there are pieces, so that the piece number is the index; entry 0 stays
    // empty.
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
                // The image may lie elsewhere on the lattice, so normalised shapes are compared,
                // and the shift between the two low points is stored with the symmetry.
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

    // Some piece has to cover the first free triangle, so it is enough to try each unused piece
    // there, by each of its triangles in each orientation. Fixing the place this way also keeps
    // the same covering from being built again in another order of pieces.
    void Search() {
        const auto first = std::find_if(board_.begin(), board_.end(), [&](const Triangle& t) { return !covered_.contains(t); });
        if (first == board_.end()) {
            Found();
            return;
        }
        for (int piece = 1; piece <= PieceCount; ++piece) {
            // Bit p - 1 stands for piece p: a mask of 5 leaves pieces 1 and 3 to use.
            if ((unused_ >> (piece - 1) & 1) == 0) continue;
            for (const Shape& shape : shapes_[static_cast<std::size_t>(piece)])
                for (const Triangle& onFirst : shape) {
                    // Shift the shape so that onFirst lands on the first free triangle.
                    const int da = first->front().first - onFirst.front().first;
                    const int db = first->front().second - onFirst.front().second;
                    // Matching first vertices is not enough: seen from its first vertex, an up
                    // triangle's others lie at (1, -1) and (1, 0), a down triangle's at (0, 1) and
                    // (1, 0).
                    if (Moved(onFirst, da, db) != *first) continue;  // a triangle of the other kind
                    std::vector<Triangle> placed;
                    for (const Triangle& t : shape) placed.push_back(Moved(t, da, db));
                    // The whole piece is tested before covered_ changes, so a piece that does not
                    // fit leaves nothing to undo.
                    if (!std::all_of(placed.begin(), placed.end(),
                                     [&](const Triangle& t) { return board_.contains(t) && !covered_.contains(t); }))
                        continue;
                    for (const Triangle& t : placed) covered_.emplace(t, piece);
                    unused_ &= ~(1u << (piece - 1));
                    // Returns with covered_ and unused_ as they are here, so the lines after it
                    // take off exactly this piece.
                    Search();
                    unused_ |= 1u << (piece - 1);
                    for (const Triangle& t : placed) covered_.erase(t);
                }
        }
    }

    // The images of a covering are coverings that the search also finds. Counting only the one
    // that is least among its images therefore adds one to distinct for each group: a covering
    // with six different images, itself included, adds six to coverings and one to distinct.
    void Found() {
        ++count_.coverings;
        const Covering self(covered_.begin(), covered_.end());
        Covering least = self;
        for (const Symmetry& s : symmetries_) {
            Covering image;
            for (const auto& [triangle, piece] : covered_) {
                // The shift was measured on the whole board, so it fits a single triangle only as
                // long as Transform turns both about the same point.
                const Shape moved = Transform(Shape{triangle}, s.turns, s.reflect);
                image.emplace_back(Moved(*moved.begin(), s.da, s.db), piece);
            }
            std::sort(image.begin(), image.end());
            least = std::min(least, image);
        }
        if (least == self) ++count_.distinct;
    }

    // A reference, so the board must outlive the counter.
    const Shape& board_;
    std::uint32_t unused_;
    std::vector<std::vector<Shape>> shapes_;
    std::vector<Symmetry> symmetries_;
    std::map<Triangle, int> covered_;
    BruteForceCount count_;
};

// The board's turns and reflections that map it onto itself, each with the
// cell (by index) that it maps each cell onto.
struct CellMap {
    int turns;
    bool reflect;
    std::vector<int> image;
};

std::vector<CellMap> BoardSymmetries(const std::vector<Triangle>& cells, const std::map<Triangle, int>& index) {
    const Shape board(cells.begin(), cells.end());
    const Shape normal = Normalised(board);
    const LatticePoint low = Low(board);
    std::vector<CellMap> maps;
    for (int turns = 0; turns < 6; ++turns)
        for (const bool reflect : {false, true}) {
            const Shape image = Transform(board, turns, reflect);
            if (Normalised(image) != normal) continue;
            const LatticePoint imageLow = Low(image);
            CellMap map{turns, reflect, {}};
            for (const Triangle& t : cells) {
                const Triangle moved = Moved(*Transform(Shape{t}, turns, reflect).begin(), low.first - imageLow.first,
                                             low.second - imageLow.second);
                // The shifted image is the board itself, so the triangle is found; at() would
                // throw if the shift were wrong.
                map.image.push_back(index.at(moved));
            }
            maps.push_back(std::move(map));
        }
    return maps;
}

class KindCounter {
public:
    // The order of the steps matters: cells are numbered first, kinds and placements are built on
    // the numbers, the symmetries need the kinds and the sorted fixed pieces, and the fixed pieces
    // go on the board last.
    KindCounter(const Shape& board, const std::vector<KindPiece>& pieces, bool keep, const std::vector<FixedPiece>& fixed)
        : cells_(board.begin(), board.end()), keep_(keep) {
        for (std::size_t i = 0; i < cells_.size(); ++i) index_.emplace(cells_[i], static_cast<int>(i));
        std::vector<int> kindOfPiece;
        for (const KindPiece& piece : pieces) {
            std::set<Shape> orientations;
            for (int turns = 0; turns < 6; ++turns)
                for (const bool reflect : {false, true})
                    if (piece.TurnOver || !reflect)
                        orientations.insert(Normalised(Transform(piece.Form, turns, reflect)));
            // Pieces are one kind when their sets of orientations are equal, whatever form they
            // were given in. Two such pieces with 2 and 1 copies become one kind with 3.
            const auto same = std::find_if(kinds_.begin(), kinds_.end(),
                                           [&](const Kind& k) { return k.orientations == orientations; });
            // Taken before the push below: when no kind matches, the distance to the end is the
            // index that the new kind is about to get.
            kindOfPiece.push_back(static_cast<int>(same - kinds_.begin()));
            if (same != kinds_.end())
                same->copies += piece.Copies;
            else
                kinds_.push_back({orientations, piece.Copies});
        }
        FindPlacements();
        for (const FixedPiece& piece : fixed) {
            std::vector<int> cells;
            for (const Triangle& t : piece.Cells) cells.push_back(index_.at(t));
            std::sort(cells.begin(), cells.end());
            fixed_.emplace_back(std::move(cells), kindOfPiece[piece.Piece]);
        }
        // AddSymmetry compares this list with its sorted image, so it has to be sorted before the
        // symmetries are added.
        std::sort(fixed_.begin(), fixed_.end());
        for (const CellMap& map : BoardSymmetries(cells_, index_)) AddSymmetry(map);
        left_.resize(kinds_.size());
        for (std::size_t k = 0; k < kinds_.size(); ++k) left_[k] = kinds_[k].copies;
        owner_.assign(cells_.size(), -1);
        // The fixed pieces lie on the board before the search begins.
        for (const auto& [cells, kind] : fixed_) {
            // Added after FindPlacements and not entered in byFirstCell_, so the search cannot
            // pick a fixed piece's entry again.
            placements_.push_back({kind, cells});
            for (const int cell : cells) owner_[static_cast<std::size_t>(cell)] = static_cast<int>(placements_.size() - 1);
            --left_[static_cast<std::size_t>(kind)];
            // Search pops only what it pushed, so the fixed pieces stay at the bottom of placed_
            // and appear in each covering that Found sees.
            placed_.push_back(placements_.size() - 1);
        }
    }

    KindBruteForce Run() {
        Search();
        return result_;
    }

private:
    struct Kind {
        std::set<Shape> orientations;
        int copies;
    };
    struct Placement {
        int kind;
        std::vector<int> cells;  // sorted

        auto operator<=>(const Placement&) const = default;
    };
    struct Symmetry {
        std::vector<int> cellImage;
        std::vector<int> kindImage;
    };
    // Each placed piece as its cells and its kind, sorted.
    using Pieces = std::vector<std::pair<std::vector<int>, int>>;

    // Every orientation of every kind at every shift that puts it on the board.
    void FindPlacements() {
        std::set<Placement> found;
        for (std::size_t k = 0; k < kinds_.size(); ++k)
            for (const Shape& shape : kinds_[k].orientations)
                for (const Triangle& onBoard : cells_) {
                    // One triangle of the shape is enough to try: any shift that puts the shape on
                    // the board puts this triangle on some cell of it.
                    const Triangle& first = *shape.begin();
                    const int da = onBoard.front().first - first.front().first;
                    const int db = onBoard.front().second - first.front().second;
                    if (Moved(first, da, db) != onBoard) continue;  // a triangle of the other kind
                    Placement placement{static_cast<int>(k), {}};
                    for (const Triangle& t : shape) {
                        const auto at = index_.find(Moved(t, da, db));
                        // Leaving early keeps the list shorter than the shape, which the size test
                        // below turns into a rejection.
                        if (at == index_.end()) break;
                        placement.cells.push_back(at->second);
                    }
                    if (placement.cells.size() != shape.size()) continue;
                    std::sort(placement.cells.begin(), placement.cells.end());
                    found.insert(placement);
                }
        byFirstCell_.resize(cells_.size());
        for (const Placement& p : found) {
            placements_.push_back(p);
            // The cells are sorted, so the front one is the lowest, the cell that Search will find
            // free first.
            byFirstCell_[static_cast<std::size_t>(p.cells.front())].push_back(placements_.size() - 1);
        }
    }

    // A board symmetry counts when it maps each kind's orientations onto
    // those of a kind with as many copies.
    void AddSymmetry(const CellMap& map) {
        Symmetry symmetry{map.image, {}};
        for (const Kind& kind : kinds_) {
            std::set<Shape> image;
            for (const Shape& shape : kind.orientations)
                image.insert(Normalised(Transform(shape, map.turns, map.reflect)));
            const auto onto = std::find_if(kinds_.begin(), kinds_.end(), [&](const Kind& k) {
                // A turn maps a kind onto itself, but a reflection may swap two kinds. A piece
                // that may not be turned over and differs from its mirror image needs that mirror
                // image as a kind with equal copies, or the reflection is dropped.
                return k.orientations == image && k.copies == kind.copies;
            });
            if (onto == kinds_.end()) return;
            symmetry.kindImage.push_back(static_cast<int>(onto - kinds_.begin()));
        }
        // The fixed pieces, mapped, must be the fixed pieces.
        if (!fixed_.empty() && Mapped(symmetry, fixed_) != fixed_) return;
        // Reached only when each kind has found its image, so kindImage has an entry for each
        // kind.
        symmetries_.push_back(std::move(symmetry));
    }

    // Covers the first free cell with each placement that fits, in turn:
    // the cells before it are covered, so only placements that start there.
    void Search() {
        const auto free = std::find(owner_.begin(), owner_.end(), -1);
        if (free == owner_.end()) {
            Found();
            return;
        }
        for (const std::size_t p : byFirstCell_[static_cast<std::size_t>(free - owner_.begin())]) {
            const Placement& placement = placements_[p];
            const auto kind = static_cast<std::size_t>(placement.kind);
            // Copies are counted by kind and not told apart, so swapping two equal pieces gives no
            // further covering.
            if (left_[kind] == 0) continue;
            if (!std::all_of(placement.cells.begin(), placement.cells.end(),
                             [&](int cell) { return owner_[static_cast<std::size_t>(cell)] == -1; }))
                continue;
            // The cells hold the placement's index until the recursion returns; owner_, left_ and
            // placed_ are then put back together.
            for (const int cell : placement.cells) owner_[static_cast<std::size_t>(cell)] = static_cast<int>(p);
            --left_[kind];
            placed_.push_back(p);
            Search();
            placed_.pop_back();
            ++left_[kind];
            for (const int cell : placement.cells) owner_[static_cast<std::size_t>(cell)] = -1;
        }
    }

    // The pieces under the symmetry, sorted.
    static Pieces Mapped(const Symmetry& s, const Pieces& pieces) {
        // Mapping upsets the order of the cells within a piece and of the pieces, so both are
        // sorted again; otherwise equal coverings could compare as different.
        Pieces image;
        for (const auto& [cells, kind] : pieces) {
            std::vector<int> moved;
            for (const int cell : cells) moved.push_back(s.cellImage[static_cast<std::size_t>(cell)]);
            std::sort(moved.begin(), moved.end());
            image.emplace_back(std::move(moved), s.kindImage[static_cast<std::size_t>(kind)]);
        }
        std::sort(image.begin(), image.end());
        return image;
    }

    // Works on cell and kind numbers for the comparison, and turns them back into triangles and
    // orientations only when coverings are kept.
    void Found() {
        ++result_.count.coverings;
        Pieces self;
        for (const std::size_t p : placed_) self.emplace_back(placements_[p].cells, placements_[p].kind);
        std::sort(self.begin(), self.end());
        bool least = true;
        for (const Symmetry& s : symmetries_)
            if (Mapped(s, self) < self) least = false;
        if (least) ++result_.count.distinct;
        if (!keep_) return;
        KindCovering covering;
        for (const auto& [cells, kind] : self) {
            Shape triangles;
            for (const int cell : cells) triangles.insert(cells_[static_cast<std::size_t>(cell)]);
            covering.emplace(std::move(triangles), kinds_[static_cast<std::size_t>(kind)].orientations);
        }
        result_.coverings.push_back(std::move(covering));
    }

    std::vector<Triangle> cells_;
    std::map<Triangle, int> index_;
    bool keep_;
    std::vector<Kind> kinds_;
    std::vector<Placement> placements_;
    std::vector<std::vector<std::size_t>> byFirstCell_;  // the placements by their first cell
    std::vector<Symmetry> symmetries_;
    std::vector<int> left_;   // copies of each kind not yet placed
    std::vector<int> owner_;  // each cell's placement, -1 while free
    std::vector<std::size_t> placed_;
    Pieces fixed_;
    KindBruteForce result_;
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

// Characters other than "X" leave a gap, and the lines may differ in length.
Shape DrawingShape(const std::vector<std::string>& drawing) {
    Shape shape;
    for (int line = 0; line < static_cast<int>(drawing.size()); ++line)
        for (int column = 0; column < static_cast<int>(drawing[static_cast<std::size_t>(line)].size()); ++column)
            if (drawing[static_cast<std::size_t>(line)][static_cast<std::size_t>(column)] == 'X')
                shape.insert(DrawingTriangle(line, column));
    return shape;
}

BruteForceCount CountByBruteForce(const Shape& board, std::uint32_t pieces) { return Counter(board, pieces).Run(); }

KindBruteForce KindCoveringsByBruteForce(const Shape& board, const std::vector<KindPiece>& pieces, bool keepCoverings,
                                         const std::vector<FixedPiece>& fixed) {
    return KindCounter(board, pieces, keepCoverings, fixed).Run();
}

}  // namespace tessalune::testing
