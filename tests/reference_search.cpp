#include "reference_search.h"

#include "stukjes.h"

namespace tessalune::testing {

std::vector<std::string> ReferenceCoverings(int board) {
    EnsureCatalogue();
    const TPuzzelDef& def = PuzzleDefs[board];

    // Plain arrays shifted by 30 so that cell -30 is index 0.
    int cells[331];
    for (int& c : cells) c = -1;
    auto at = [&cells](int k) -> int& { return cells[k + 30]; };
    int lastCell = 0;
    for (int p = 1; p <= static_cast<int>(def.Pattern.size()); ++p)
        if (def.Pattern[static_cast<std::size_t>(p - 1)] == 'X') {
            at(p) = 0;
            lastCell = p;
        }
    int orientCount[13];
    for (int p = 1; p <= 12; ++p) orientCount[p] = OrientCount[p];
    orientCount[10] = def.Syms;

    bool used[13] = {};
    int pieceStack[13] = {}, orientStack[13] = {}, cellStack[13] = {};
    int curCell = 1, depth = 0, curPiece = 1, curOrient = 0;
    bool stop = false;
    std::vector<std::string> coverings;

    auto nextPiece = [&] {
        do ++curPiece;
        while (curPiece <= 12 && used[curPiece]);
        curOrient = 0;
    };

    while (!stop) {
        while (curCell < lastCell && at(curCell) != 0) ++curCell;
        const bool cellOdd = (curCell / 10) % 2 > 0;
        bool fits = false;
        if (curCell < lastCell) {
            while (curPiece <= 12 && !fits) {
                while (curOrient < orientCount[curPiece] && !fits) {
                    ++curOrient;
                    if (OddRow[curPiece][curOrient] == cellOdd) {
                        fits = true;
                        for (int k = 1; k <= 5; ++k)
                            if (at(curCell + Offsets[curPiece][curOrient][static_cast<std::size_t>(k)]) != 0) {
                                fits = false;
                                break;
                            }
                    }
                }
                if (!fits) nextPiece();
            }
        } else {
            std::string text = def.Pattern;
            for (int p = 1; p <= static_cast<int>(text.size()); ++p)
                if (text[static_cast<std::size_t>(p - 1)] == 'X')
                    text[static_cast<std::size_t>(p - 1)] = static_cast<char>('A' + at(p) - 1);
            coverings.push_back(text);
        }
        if (fits) {
            for (int k = 0; k <= 5; ++k)
                at(curCell + Offsets[curPiece][curOrient][static_cast<std::size_t>(k)]) = curPiece;
            used[curPiece] = true;
            ++depth;
            cellStack[depth] = curCell;
            pieceStack[depth] = curPiece;
            orientStack[depth] = curOrient;
            curPiece = 0;
            nextPiece();
        } else if (depth > 0) {
            curOrient = orientStack[depth];
            curPiece = pieceStack[depth];
            curCell = cellStack[depth];
            --depth;
            used[curPiece] = false;
            for (int k = 0; k <= 5; ++k)
                at(curCell + Offsets[curPiece][curOrient][static_cast<std::size_t>(k)]) = 0;
        } else {
            stop = true;
        }
    }
    return coverings;
}

}  // namespace tessalune::testing
