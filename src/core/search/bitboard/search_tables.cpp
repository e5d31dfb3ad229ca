#include "search/bitboard/search_tables.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>
#include <string>

#include "catalogue/bounded_array.h"
#include "catalogue/orientation_cells.h"

namespace tessalune {

namespace {

constexpr int FloorDiv(int a, int b) { return a / b - (a % b != 0 && (a < 0) != (b < 0) ? 1 : 0); }

// Where a triangle goes on the rows: its row (two per strip, down triangles
// first) and its place in the row, for a shear of the strips.
struct RowPlace {
    int Row;
    int Column;
};

RowPlace PlaceOf(const GridPosition& p, int shear, int base) {
    return {2 * p.Line + (p.Up() ? 1 : 0), FloorDiv(p.X + shear * p.Line - base, 2)};
}

// The class of an anchor: up or down, in an even or an odd strip.
std::size_t AnchorClass(const GridPosition& p) { return (p.Up() ? 2u : 0u) + ((p.Line & 1) != 0 ? 1u : 0u); }

// A triangle of each class.
GridPosition ClassAnchor(std::size_t kind) {
    const int line = (kind & 1) != 0 ? 1 : 0;
    const bool up = kind >= 2;
    return {line, up ? line : line + 1};  // up when line + x is even
}

// A run of numbers of one row that placements of a class use.
struct Stretch {
    int First;
    int Length;
};

// Whether two stretches can share a key (see ChunkKey): one term of the
// multiplication moves the later stretch to the key's low bits, the other
// the earlier one right above it, and neither term's copy of the other
// stretch may land in the key or overlap: the earlier copy stays below the
// key, the later one goes past the top of the word.
bool SharesKey(const Stretch& a, const Stretch& b) {
    const Stretch& low = a.First < b.First ? a : b;
    const Stretch& high = a.First < b.First ? b : a;
    const int apart = high.First - low.First;
    return low.Length + high.Length <= ChunkKey::MaxLength && apart >= low.Length &&
           apart >= ChunkKey::MaxLength - high.Length && apart <= ChunkKey::Shift;
}

// The key of one stretch (high of length 0) or of two that share one.
ChunkKey KeyOf(const Stretch& low, const Stretch& high) {
    ChunkKey key;
    key.From = low.First;
    key.Mask = (1ull << low.Length) - 1;
    key.Spread = 1ull << ChunkKey::Shift;
    if (high.Length > 0) {
        const int apart = high.First - low.First;
        key.Mask |= ((1ull << high.Length) - 1) << apart;
        key.Spread = 1ull << (ChunkKey::Shift - apart) | 1ull << (ChunkKey::Shift + high.Length);
    }
    return key;
}

void SetBit(SearchWindow& window, int bit) {
    window[At(bit >> 6)] |= 1ull << (bit & 63);
}

// The given number of words of bits from bit start on.
SearchWindow WindowOfBits(const std::vector<std::uint64_t>& bits, std::size_t start, std::size_t words) {
    SearchWindow window{};
    const std::size_t first = start / 64;
    const auto shift = static_cast<unsigned>(start % 64);
    for (std::size_t w = 0; w < words; ++w) {
        window[w] = bits[first + w] >> shift;
        if (shift != 0) window[w] |= bits[first + w + 1] << (64 - shift);
    }
    return window;
}

// What the steps of building the tables work out and hand on: where the
// cells go on the rows, and each class's placements relative to their
// anchor there.
struct RowLayout {
    std::vector<GridPosition> Placed;  // the cells, strips from 0
    int Shear = 0;
    int Base = 0;
    int Longest = 0;  // the longest row of cells
    int Padding = 0;  // the farthest a placement reaches along a row
    int Stride = 0;   // the numbers from one row to the next
    std::array<std::array<std::array<RowPlace, PieceCells>, ClassTables::MaxPlacements>, 4> Relative{};
    std::array<std::size_t, 4> GroupOf{};  // each class's neighbour group

    RowPlace PlaceOf(const GridPosition& p) const { return tessalune::PlaceOf(p, Shear, Base); }
    // The number of a triangle, counted from another.
    int NumberFrom(const GridPosition& from, const GridPosition& p) const {
        const RowPlace at = PlaceOf(from), r = PlaceOf(p);
        return (r.Row - at.Row) * Stride + r.Column - at.Column;
    }
};

// The strips from 0, and the shear that gives the shortest rows.
RowLayout ChooseRows(const std::vector<GridPosition>& cells) {
    RowLayout layout;
    int firstLine = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) firstLine = i == 0 ? cells[i].Line : std::min(firstLine, cells[i].Line);
    // A strip up and half a side right is a move along the grid: kinds stay.
    layout.Placed = cells;
    for (GridPosition& p : layout.Placed) p = {p.Line - firstLine, p.X + firstLine};
    layout.Longest = std::numeric_limits<int>::max();
    for (const int s : {-1, 0, 1}) {
        int low = std::numeric_limits<int>::max();
        int high = std::numeric_limits<int>::min();
        for (const GridPosition& p : layout.Placed) {
            low = std::min(low, p.X + s * p.Line);
            high = std::max(high, p.X + s * p.Line);
        }
        if (layout.Placed.empty()) low = high = 0;
        const int length = FloorDiv(high - low, 2) + 1;
        if (length < layout.Longest) layout.Longest = length, layout.Shear = s, layout.Base = low;
    }
    return layout;
}

// Each class's placements: the pieces and orientations that an anchor of
// the class takes, their places relative to it, and which placements each
// set of pieces has.
void ListPlacements(SearchTables& tables, const OrientationSets& orientations, RowLayout& layout) {
    const PieceTable& table = tessalune::Pieces();
    for (std::size_t kind = 0; kind < tables.Classes.size(); ++kind) {
        ClassTables& t = tables.Classes[kind];
        t = ClassTables{};
        const GridPosition anchor = ClassAnchor(kind);
        const RowPlace at = layout.PlaceOf(anchor);
        BoundedArray<std::uint64_t, 1, PieceCount> ofPiece{};
        for (int piece = 1; piece <= PieceCount; ++piece) {
            if ((tables.Pieces >> (piece - 1) & 1) == 0) continue;
            for (int orient = 1; orient <= table.OrientCount[piece]; ++orient) {
                if ((orientations[piece] >> (orient - 1) & 1) == 0) continue;
                if (table.OddRow[piece][orient] != anchor.Up()) continue;
                if (t.Count == ClassTables::MaxPlacements) throw std::logic_error("too many orientations");
                const std::size_t via = At(t.Count);
                const auto shape = OrientationCells(piece, orient, anchor);
                for (std::size_t slot = 0; slot < shape.size(); ++slot) {
                    const RowPlace p = layout.PlaceOf(shape[slot]);
                    layout.Relative[kind][via][slot] = {p.Row - at.Row, p.Column - at.Column};
                    layout.Padding = std::max(layout.Padding, std::abs(p.Column - at.Column));
                }
                CandidatePlacement& c = t.Placements[via];
                c.Keep = ~(1u << (piece - 1));
                c.Piece = piece;
                c.Orient = orient;
                ofPiece[piece] |= 1ull << via;
                ++t.Count;
            }
        }
        for (std::size_t mask = 0; mask < 64; ++mask)
            for (int bit = 0; bit < 6; ++bit)
                if (mask >> bit & 1) {
                    t.PiecesLow[mask] |= ofPiece[1 + bit];
                    t.PiecesHigh[mask] |= ofPiece[7 + bit];
                }
    }
}

// Rows long enough for the board and a padding that no piece reaches
// across: each placement's cells as numbers from its anchor, and the words
// of the window that the farthest reaches.
void NumberPlacements(SearchTables& tables, RowLayout& layout) {
    layout.Stride = layout.Longest + layout.Padding;
    int reach = 0;
    for (std::size_t kind = 0; kind < tables.Classes.size(); ++kind) {
        ClassTables& t = tables.Classes[kind];
        for (std::size_t via = 0; via < At(t.Count); ++via) {
            CandidatePlacement& c = t.Placements[via];
            for (std::size_t slot = 0; slot < PieceCells; ++slot) {
                const RowPlace& r = layout.Relative[kind][via][slot];
                c.Offsets[slot] = static_cast<std::int16_t>(r.Row * layout.Stride + r.Column);
                reach = std::max<int>(reach, c.Offsets[slot]);
            }
        }
    }
    tables.WindowWords = reach / 64 + 1;
    if (tables.WindowWords > MaxWindowWords) throw std::length_error("the board's strips are too long to search");
}

// A cell's neighbours lie within a row of it, one place to either side;
// classes whose neighbours lie alike share a group.
void GroupNeighbours(SearchTables& tables, RowLayout& layout) {
    std::size_t groups = 0;
    for (std::size_t kind = 0; kind < tables.Classes.size(); ++kind) {
        const GridPosition anchor = ClassAnchor(kind);
        const auto around = EdgeNeighbours(anchor);
        NeighbourGroup group;
        for (std::size_t e = 0; e < around.size(); ++e) group.Offsets[e] = layout.NumberFrom(anchor, around[e]);
        std::size_t g = 0;
        while (g < groups && tables.Groups[g].Offsets != group.Offsets) ++g;
        if (g == groups) tables.Groups[groups++] = group;
        layout.GroupOf[kind] = g;
    }
    tables.GroupCount = static_cast<int>(groups);
}

// Each placement's cells as bits of the window, and the edges it closes:
// each neighbour of its cells loses the free neighbour across the edge that
// leads back to it.
void MarkPlacementBits(SearchTables& tables, const RowLayout& layout) {
    const int windowWords = tables.WindowWords;
    for (std::size_t kind = 0; kind < tables.Classes.size(); ++kind) {
        ClassTables& t = tables.Classes[kind];
        const GridPosition anchor = ClassAnchor(kind);
        for (std::size_t via = 0; via < At(t.Count); ++via) {
            CandidatePlacement& c = t.Placements[via];
            for (const int offset : c.Offsets) SetBit(c.Cells, offset);
            const auto shape = OrientationCells(c.Piece, c.Orient, anchor);
            for (const GridPosition& cell : shape)
                for (const GridPosition& next : EdgeNeighbours(cell)) {
                    const int bit = layout.NumberFrom(anchor, next);
                    if (bit < 0 || bit >= 64 * windowWords) continue;  // covered before the anchor, or past the window
                    const auto back = EdgeNeighbours(next);
                    const auto edge = static_cast<int>(std::find(back.begin(), back.end(), cell) - back.begin());
                    c.Closes[At(edge * windowWords + bit / 64)] |= 1ull << (bit & 63);
                }
        }
    }
}

// The stretch of each row the class's placements reach (the anchor's own
// cell left out), longest first.
std::vector<Stretch> RowStretches(const RowLayout& layout, std::size_t kind, std::size_t count) {
    std::vector<Stretch> stretches;
    for (int row = 0; row < ClassTables::MaxChunks; ++row) {
        int low = std::numeric_limits<int>::max();
        int high = std::numeric_limits<int>::min();
        for (std::size_t via = 0; via < count; ++via)
            for (std::size_t slot = 1; slot < PieceCells; ++slot) {
                const RowPlace& r = layout.Relative[kind][via][slot];
                if (r.Row != row) continue;
                low = std::min(low, r.Column);
                high = std::max(high, r.Column);
            }
        if (low > high) continue;
        if (high - low + 1 > ChunkKey::MaxLength) throw std::logic_error("a row of a piece is too long");
        stretches.push_back({row * layout.Stride + low, high - low + 1});
    }
    std::sort(stretches.begin(), stretches.end(), [](const Stretch& a, const Stretch& b) { return a.Length > b.Length; });
    return stretches;
}

// The placements that fit each value of the chunk's key: a placement fits
// a key when it fits each covered bit alone.
void FillFitting(ClassTables& t, std::size_t c, int keyLength) {
    const std::size_t count = At(t.Count);
    std::array<std::uint64_t, ClassTables::MaxPlacements> keyBits{};
    for (std::size_t via = 0; via < count; ++via)
        keyBits[via] = SearchTables::Key<MaxWindowWords>(t.Keys[c], t.Placements[via].Cells);
    t.Fitting[c][0] = t.Count == 64 ? ~0ull : (1ull << t.Count) - 1;
    for (std::size_t bits = 1; bits < (std::size_t{1} << keyLength); ++bits) {
        const std::uint64_t lowest = bits & (~bits + 1);
        if (bits == lowest) {
            std::uint64_t fitting = 0;
            for (std::size_t via = 0; via < count; ++via)
                if ((keyBits[via] & bits) == 0) fitting |= 1ull << via;
            t.Fitting[c][bits] = fitting;
        } else {
            t.Fitting[c][bits] = t.Fitting[c][bits & (bits - 1)] & t.Fitting[c][lowest];
        }
    }
}

// The stretches paired into chunks as long as their keys stay short: fewer
// lookups for each candidate set.
void MakeChunks(SearchTables& tables, const RowLayout& layout) {
    for (std::size_t kind = 0; kind < tables.Classes.size(); ++kind) {
        ClassTables& t = tables.Classes[kind];
        const std::vector<Stretch> stretches = RowStretches(layout, kind, At(t.Count));
        std::vector<bool> used(stretches.size(), false);
        for (std::size_t i = 0; i < stretches.size(); ++i) {
            if (used[i]) continue;
            used[i] = true;
            Stretch low = stretches[i];
            Stretch high{0, 0};
            for (std::size_t j = i + 1; j < stretches.size(); ++j)
                if (!used[j] && SharesKey(stretches[i], stretches[j])) {
                    used[j] = true;
                    low = stretches[i].First < stretches[j].First ? stretches[i] : stretches[j];
                    high = stretches[i].First < stretches[j].First ? stretches[j] : stretches[i];
                    break;
                }
            const std::size_t c = At(t.ChunkCount++);
            t.Keys[c] = KeyOf(low, high);
            FillFitting(t, c, low.Length + high.Length);
        }
        while (t.ChunkCount < ClassTables::MinChunks) t.Fitting[At(t.ChunkCount++)][0] = ~0ull;
    }
}

// The numbers of the cells: which cell each number is, and its class.
// Returns each number's class (-1: no cell).
std::vector<std::int8_t> NumberCells(SearchTables& tables, const RowLayout& layout) {
    std::vector<std::int32_t> numbers;
    for (const GridPosition& p : layout.Placed) {
        const RowPlace r = layout.PlaceOf(p);
        numbers.push_back(r.Row * layout.Stride + r.Column);
    }
    tables.FirstCell = numbers.empty() ? 0 : numbers.front();
    tables.LastCell = numbers.empty() ? 0 : numbers.back();
    const int windowBits = 64 * tables.WindowWords;
    const std::size_t size = At(tables.LastCell + 2 * windowBits + 1);
    tables.IndexOf.assign(size + At(windowBits), -1);
    tables.ClassAt.assign(size, &tables.Classes[0]);
    std::vector<std::int8_t> classOf(tables.IndexOf.size(), -1);
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        const std::size_t number = At(numbers[i]);
        const std::size_t kind = AnchorClass(layout.Placed[i]);
        tables.IndexOf[number] = static_cast<std::int16_t>(i);
        tables.ClassAt[number] = &tables.Classes[kind];
        classOf[number] = static_cast<std::int8_t>(kind);
    }
    return classOf;
}

// What the window sees from each number: a stretch of the bits of the whole
// board, those of no cell, and those of each group's cells whose edge to a
// neighbour counts (the neighbour lies in the window too).
void FillWindows(SearchTables& tables, const RowLayout& layout, const std::vector<std::int8_t>& classOf) {
    const std::size_t windowWords = At(tables.WindowWords);
    const int windowBits = 64 * tables.WindowWords;
    const std::size_t groups = At(tables.GroupCount);
    const std::size_t size = tables.ClassAt.size();
    const std::size_t bitWords = tables.IndexOf.size() / 64 + windowWords + 2;
    std::vector<std::uint64_t> noCell(bitWords, 0);
    std::array<std::vector<std::uint64_t>, 4> groupCells;
    for (std::vector<std::uint64_t>& bits : groupCells) bits.assign(bitWords, 0);
    for (std::size_t n = 0; n < tables.IndexOf.size(); ++n) {
        const std::int8_t kind = classOf[n];
        std::vector<std::uint64_t>& bits = kind < 0 ? noCell : groupCells[layout.GroupOf[At(kind)]];
        bits[n / 64] |= 1ull << (n % 64);
    }
    std::array<std::array<SearchWindow, 3>, 4> neighbourInWindow{};
    for (std::size_t g = 0; g < groups; ++g)
        for (std::size_t e = 0; e < 3; ++e)
            for (int bit = 0; bit < windowBits; ++bit) {
                const int neighbour = bit + tables.Groups[g].Offsets[e];
                if (neighbour >= 0 && neighbour < windowBits) SetBit(neighbourInWindow[g][e], bit);
            }
    tables.Outside.assign(size, SearchWindow{});
    const std::size_t edgeCellStride = 12 * windowWords;
    tables.EdgeCellWords.assign(size * edgeCellStride, 0);
    for (std::size_t start = 0; start < size; ++start) {
        tables.Outside[start] = WindowOfBits(noCell, start, windowWords);
        for (std::size_t g = 0; g < groups; ++g) {
            const SearchWindow inGroup = WindowOfBits(groupCells[g], start, windowWords);
            for (std::size_t e = 0; e < 3; ++e)
                for (std::size_t w = 0; w < windowWords; ++w)
                    tables.EdgeCellWords[start * edgeCellStride + (3 * g + e) * windowWords + w] =
                        inGroup[w] & neighbourInWindow[g][e][w];
        }
    }
    tables.Inside = SearchWindow{};
    for (int bit = 0; bit + layout.Stride + 1 < windowBits; ++bit) SetBit(tables.Inside, bit);
}

}  // namespace

void SearchTables::Build(const std::vector<GridPosition>& cells, std::uint32_t pieces,
                         const OrientationCounts& orientCount) {
    Build(cells, pieces, SetsOfCounts(orientCount));
}

void SearchTables::Build(const std::vector<GridPosition>& cells, std::uint32_t pieces,
                         const OrientationSets& orientations) {
    if (cells.size() > At(MaxSearchCells))
        throw std::length_error("a board may have at most " + std::to_string(MaxSearchCells) + " cells");
    CellCount = static_cast<int>(cells.size());
    Pieces = pieces & ((1u << PieceCount) - 1);
    PrunesDeadRegions = CellCount % PieceCells == 0;

    RowLayout layout = ChooseRows(cells);
    ListPlacements(*this, orientations, layout);
    NumberPlacements(*this, layout);
    GroupNeighbours(*this, layout);
    MarkPlacementBits(*this, layout);
    MakeChunks(*this, layout);
    const std::vector<std::int8_t> classOf = NumberCells(*this, layout);
    FillWindows(*this, layout, classOf);
}

CellSet SearchTables::PlacementCells(std::int32_t anchor, int via) const {
    CellSet cells;
    for (const int offset : Placement(anchor, via).Offsets) cells = cells | CellSet::Single(CellIndex(anchor + offset));
    return cells;
}

}  // namespace tessalune
