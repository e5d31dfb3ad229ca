/*
 * Turns a list of board cells into the lookup tables a search reads at its anchors. Build works in
 * stages whose order matters: it picks the shear, lists each class's placements as row and column
 * differences, and only then knows the padding and so the stride that turns them into numbers.
 * Window length, fit chunks and the tables by number follow from that stride. A placement's index
 * in its class is also its bit in PiecesLow, PiecesHigh and Fitting, so these must be filled from
 * the same list. The cells must come in search order, since the last one sizes the tables by
 * number.
 */
#include "search/search_tables.h"

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>

#include "catalogue/orientation_cells.h"

namespace tessalune {

namespace {

// Rounds down where plain division rounds toward zero: FloorDiv(-3, 2) is -1 - 1 = -2. Columns can
// be negative here, because the sample anchors and their neighbours need not be board cells.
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
int AnchorClass(const GridPosition& p) { return (p.Up() ? 2 : 0) + (p.Line & 1); }

// A triangle of each class.
GridPosition ClassAnchor(int kind) {
    const int line = kind & 1;
    const bool up = kind >= 2;
    return {line, up ? line : line + 1};  // up when line + x is even
}

void SetBit(SearchWindow& window, int bit) {
    window[static_cast<std::size_t>(bit >> 6)] |= 1ull << (bit & 63);
}

}  // namespace

void SearchTables::Build(const std::vector<GridPosition>& cells, std::uint32_t pieces,
                         const OrientationCounts& orientCount) {
    Build(cells, pieces, SetsOfCounts(orientCount));
}

void SearchTables::Build(const std::vector<GridPosition>& cells, std::uint32_t pieces,
                         const OrientationSets& orientations) {
    if (cells.size() > static_cast<std::size_t>(MaxSearchCells))
        throw std::length_error("a board may have at most " + std::to_string(MaxSearchCells) + " cells");
    CellCount = static_cast<int>(cells.size());
    Pieces = pieces & ((1u << PieceCount) - 1);
    PrunesDeadRegions = CellCount % PieceCells == 0;
    const PieceTable& table = tessalune::Pieces();

    // The strips from 0, and the shear that gives the shortest rows.
    int firstLine = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) firstLine = i == 0 ? cells[i].Line : std::min(firstLine, cells[i].Line);
    // A strip up and half a side right is a move along the grid: kinds stay.
    std::vector<GridPosition> placed(cells);
    for (GridPosition& p : placed) p = {p.Line - firstLine, p.X + firstLine};
    int shear = 0;
    int base = 0;
    int longest = std::numeric_limits<int>::max();
    // The base is the smallest sheared position, so the board's columns start at 0. Positions 1 to
    // 10 give FloorDiv(9, 2) + 1 = 5 columns. On a tie the earlier shear stays.
    for (const int s : {-1, 0, 1}) {
        int low = std::numeric_limits<int>::max();
        int high = std::numeric_limits<int>::min();
        for (const GridPosition& p : placed) {
            low = std::min(low, p.X + s * p.Line);
            high = std::max(high, p.X + s * p.Line);
        }
        // Without cells the limits would still be the extreme ints, and high - low would overflow.
        if (placed.empty()) low = high = 0;
        const int length = FloorDiv(high - low, 2) + 1;
        if (length < longest) longest = length, shear = s, base = low;
    }

    // The placements of each class, relative to their anchor on the rows.
    std::array<std::array<std::array<RowPlace, PieceCells>, ClassTables::MaxPlacements>, 4> relative{};
    int padding = 0;
    for (int kind = 0; kind < 4; ++kind) {
        ClassTables& t = Classes[static_cast<std::size_t>(kind)];
        // A second Build must start from empty tables, because Count, ChunkCount and the piece
        // masks are only added to below.
        t = ClassTables{};
        const GridPosition anchor = ClassAnchor(kind);
        const RowPlace at = PlaceOf(anchor, shear, base);
        std::array<std::uint64_t, PieceCount + 1> ofPiece{};
        for (int piece = 1; piece <= PieceCount; ++piece) {
            if ((Pieces >> (piece - 1) & 1) == 0) continue;
            for (int orient = 1; orient <= table.OrientCount[piece]; ++orient) {
                if ((orientations[piece] >> (orient - 1) & 1) == 0) continue;
                // An orientation goes either to the two down classes or to the two up classes, as
                // its entry in OddRow says.
                if (table.OddRow[piece][orient] != anchor.Up()) continue;
                // A set of placements is one 64-bit word, so a 65th placement would have no bit.
                if (t.Count == ClassTables::MaxPlacements) throw std::logic_error("too many orientations");
                const auto shape = OrientationCells(piece, orient, anchor);
                for (std::size_t slot = 0; slot < shape.size(); ++slot) {
                    const RowPlace p = PlaceOf(shape[slot], shear, base);
                    relative[static_cast<std::size_t>(kind)][static_cast<std::size_t>(t.Count)][slot] = {
                        p.Row - at.Row, p.Column - at.Column};
                    padding = std::max(padding, std::abs(p.Column - at.Column));
                }
                CandidatePlacement& c = t.Placements[static_cast<std::size_t>(t.Count)];
                c.Keep = ~(1u << (piece - 1));
                c.Piece = piece;
                c.Orient = orient;
                ofPiece[static_cast<std::size_t>(piece)] |= 1ull << t.Count;
                ++t.Count;
            }
        }
        // Precomputes the union for each half of the piece mask, so Candidates needs two lookups
        // instead of a loop over pieces. Mask 5 joins the placements of pieces 1 and 3 in
        // PiecesLow, and of 7 and 9 in PiecesHigh.
        for (std::size_t mask = 0; mask < 64; ++mask)
            for (std::size_t bit = 0; bit < 6; ++bit)
                if (mask >> bit & 1) {
                    t.PiecesLow[mask] |= ofPiece[1 + bit];
                    t.PiecesHigh[mask] |= ofPiece[7 + bit];
                }
    }

    // Rows long enough for the board and a padding that no piece reaches across.
    const int stride = longest + padding;
    int reach = 0;
    for (int kind = 0; kind < 4; ++kind) {
        ClassTables& t = Classes[static_cast<std::size_t>(kind)];
        for (int via = 0; via < t.Count; ++via) {
            CandidatePlacement& c = t.Placements[static_cast<std::size_t>(via)];
            for (std::size_t slot = 0; slot < PieceCells; ++slot) {
                const RowPlace& r = relative[static_cast<std::size_t>(kind)][static_cast<std::size_t>(via)][slot];
                // This needs a second pass, since the stride depends on the widest placement of
                // all four classes.
                c.Offsets[slot] = r.Row * stride + r.Column;
                reach = std::max(reach, c.Offsets[slot]);
            }
        }
    }
    // A cell's neighbours lie within a row of it, one place to either side;
    // classes whose neighbours lie alike share a group.
    std::array<int, 4> groupOf{};
    GroupCount = 0;
    for (int kind = 0; kind < 4; ++kind) {
        const GridPosition anchor = ClassAnchor(kind);
        const RowPlace at = PlaceOf(anchor, shear, base);
        const auto around = EdgeNeighbours(anchor);
        NeighbourGroup group;
        for (std::size_t e = 0; e < around.size(); ++e) {
            const RowPlace n = PlaceOf(around[e], shear, base);
            group.Offsets[e] = (n.Row - at.Row) * stride + n.Column - at.Column;
        }
        // Looks for an earlier group with the same offsets; the class opens a new group only when
        // none matches, so four slots are enough.
        int g = 0;
        while (g < GroupCount && Groups[static_cast<std::size_t>(g)].Offsets != group.Offsets) ++g;
        if (g == GroupCount) Groups[static_cast<std::size_t>(GroupCount++)] = group;
        groupOf[static_cast<std::size_t>(kind)] = g;
    }
    // The highest bit needed is reach itself: 63 still fits one word, 64 needs two.
    WindowWords = reach / 64 + 1;
    if (WindowWords > MaxWindowWords) throw std::length_error("the board's strips are too long to search");
    for (int kind = 0; kind < 4; ++kind) {
        ClassTables& t = Classes[static_cast<std::size_t>(kind)];
        for (int via = 0; via < t.Count; ++via) {
            CandidatePlacement& c = t.Placements[static_cast<std::size_t>(via)];
            // Must come after the length check, which keeps each offset from indexing past the end
            // of the window array.
            for (const std::int32_t offset : c.Offsets) SetBit(c.Cells, offset);
        }
        // The stretch of each row the placements reach (the anchor's own
        // cell left out), then the stretches paired into chunks as long as
        // their keys stay short: fewer lookups for each candidate set.
        struct Stretch {
            int First;
            int Length;
        };
        std::vector<Stretch> stretches;
        for (int row = 0; row < ClassTables::MaxChunks; ++row) {
            int low = std::numeric_limits<int>::max();
            int high = std::numeric_limits<int>::min();
            for (int via = 0; via < t.Count; ++via)
                for (std::size_t slot = 1; slot < PieceCells; ++slot) {
                    const RowPlace& r = relative[static_cast<std::size_t>(kind)][static_cast<std::size_t>(via)][slot];
                    if (r.Row != row) continue;
                    low = std::min(low, r.Column);
                    high = std::max(high, r.Column);
                }
            if (low > high) continue;
            if (high - low + 1 > FitChunk::MaxLength) throw std::logic_error("a row of a piece is too long");
            stretches.push_back({row * stride + low, high - low + 1});
        }
        // Longest first, each stretch then takes the longest later one that still fits within 9
        // bits. Lengths 6, 5, 4, 3 pair as 6 + 3 and 5 + 4, giving two chunks instead of four.
        std::sort(stretches.begin(), stretches.end(), [](const Stretch& a, const Stretch& b) { return a.Length > b.Length; });
        std::vector<bool> used(stretches.size(), false);
        for (std::size_t i = 0; i < stretches.size(); ++i) {
            if (used[i]) continue;
            used[i] = true;
            FitChunk& chunk = t.Chunks[static_cast<std::size_t>(t.ChunkCount++)];
            chunk.First = stretches[i].First;
            chunk.Length = stretches[i].Length;
            for (std::size_t j = i + 1; j < stretches.size(); ++j)
                if (!used[j] && chunk.Length + stretches[j].Length <= FitChunk::MaxLength) {
                    used[j] = true;
                    chunk.SecondFirst = stretches[j].First;
                    chunk.SecondLength = stretches[j].Length;
                    break;
                }
            const int length = chunk.Length + chunk.SecondLength;
            // Each placement's own cells in the key layout that Candidates uses; the two must
            // change together. A chunk without a second stretch has length 0 there, so its mask is
            // 0 and adds nothing.
            std::array<std::uint64_t, ClassTables::MaxPlacements> keyBits{};
            for (int via = 0; via < t.Count; ++via) {
                const SearchWindow& mine = t.Placements[static_cast<std::size_t>(via)].Cells;
                keyBits[static_cast<std::size_t>(via)] =
                    (Bits<MaxWindowWords>(mine, chunk.First) & ((1u << chunk.Length) - 1)) |
                    (Bits<MaxWindowWords>(mine, chunk.SecondFirst) & ((1u << chunk.SecondLength) - 1)) << chunk.Length;
            }
            // A placement fits a key when they share no bit: cells 0110 fit key 1001 but not key
            // 0100. A placement with no cell in the chunk fits every key, which lets Candidates
            // simply AND the chunks' results.
            for (std::uint32_t key = 0; key < (1u << length); ++key) {
                std::uint64_t fitting = 0;
                for (int via = 0; via < t.Count; ++via)
                    if ((keyBits[static_cast<std::size_t>(via)] & key) == 0) fitting |= 1ull << via;
                chunk.Fitting[key] = fitting;
            }
        }
    }

    // The numbers of the cells, and what the window sees from each number.
    std::vector<std::int32_t> numbers;
    for (const GridPosition& p : placed) {
        const RowPlace r = PlaceOf(p, shear, base);
        numbers.push_back(r.Row * stride + r.Column);
    }
    FirstCell = numbers.empty() ? 0 : numbers.front();
    LastCell = numbers.empty() ? 0 : numbers.back();
    const int windowBits = 64 * WindowWords;
    // The window loop below reads up to windowBits - 1 numbers past its last start, so IndexOf
    // gets another window's length. With one word and LastCell 100, size is 229 and the last read
    // is 228 + 63 = 291, within 293 entries.
    const std::size_t size = static_cast<std::size_t>(LastCell + 2 * windowBits + 1);
    IndexOf.assign(size + static_cast<std::size_t>(windowBits), -1);
    ClassOf.assign(size, 0);
    for (int i = 0; i < CellCount; ++i) {
        IndexOf[static_cast<std::size_t>(numbers[static_cast<std::size_t>(i)])] = static_cast<std::int16_t>(i);
        ClassOf[static_cast<std::size_t>(numbers[static_cast<std::size_t>(i)])] =
            static_cast<std::int8_t>(AnchorClass(placed[static_cast<std::size_t>(i)]));
    }
    // ClassOf holds 0 for numbers that are no cells, which keeps it valid as an index but looks
    // like class 0. This copy marks them -1 instead.
    std::vector<std::int8_t> classOf(IndexOf.size(), -1);
    for (int i = 0; i < CellCount; ++i)
        classOf[static_cast<std::size_t>(numbers[static_cast<std::size_t>(i)])] = ClassOf[static_cast<std::size_t>(numbers[static_cast<std::size_t>(i)])];
    Outside.assign(size, SearchWindow{});
    GroupCells.assign(size, {});
    // Each bit of a window goes either to Outside or to exactly one group, so together they split
    // the window.
    for (std::size_t start = 0; start < size; ++start)
        for (int bit = 0; bit < windowBits; ++bit) {
            const std::int8_t kind = classOf[start + static_cast<std::size_t>(bit)];
            if (kind < 0)
                SetBit(Outside[start], bit);
            else
                SetBit(GroupCells[start][static_cast<std::size_t>(groupOf[static_cast<std::size_t>(kind)])], bit);
        }
    Inside = SearchWindow{};
    // A neighbour lies at most stride + 1 numbers ahead. With stride 14 and 64 bits the last bit
    // set is 48, as 48 + 15 = 63. Only the far end needs this limit, since the numbers before the
    // anchor are all covered.
    for (int bit = 0; bit + stride + 1 < windowBits; ++bit) SetBit(Inside, bit);
}

CellSet SearchTables::PlacementCells(std::int32_t anchor, int via) const {
    CellSet cells;
    // The placement must fit the board at this anchor: a number that is no cell has index -1,
    // which names no member of the set.
    for (const std::int32_t offset : Placement(anchor, via).Offsets) cells = cells | CellSet::Single(CellIndex(anchor + offset));
    return cells;
}

}  // namespace tessalune
