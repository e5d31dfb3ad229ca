#pragma once

// A board: its cells on the triangle grid, the pieces that cover it, how
// many orientations of piece 10 a search tries, and how it is drawn.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "catalogue/board_file.h"
#include "catalogue/grid_position.h"
#include "catalogue/pieces.h"

namespace tessalune {

struct BoardDefinition {
    std::string Name;
    std::vector<GridPosition> Cells;  // in search order (SearchOrderLess)
    // Version 1 (and the built-in boards): hexiamonds, each once, as Pieces
    // and Syms. Version 2: the piece kinds, and whether pieces may be turned
    // over.
    int Version = 1;
    PieceSet Pieces = AllPieceSet;
    std::vector<PieceKind> Kinds;
    bool Mirror = true;
    // Version 2: pieces placed in advance (their cells among Cells, in the
    // board's own places); every covering holds them.
    std::vector<PlacedPiece> Placed;
    // Orientations of piece 10 to try (twelve divided by the board's
    // symmetries leaves one covering of each set that they map onto one
    // another); 0: every orientation.
    std::int32_t Syms = 0;
    // The picture is Width + 1 triangle sides wide; 0: as wide as the board
    // needs to fill the picture.
    std::int32_t Width = 0;
    // The built-in form of the board, rows of ten characters, "X" a cell and
    // "-" none, where the character at 1-based position k is cell k (see
    // grid.h); empty for boards from files.
    std::string Pattern;
    // A cell's place in the board's drawing: line Line + DrawingLine, column
    // X + DrawingColumn (their sum is even, so up triangles stay up).
    std::int32_t DrawingLine = 0;
    std::int32_t DrawingColumn = 0;

    friend bool operator==(const BoardDefinition&, const BoardDefinition&) = default;
};

// A board in the built-in form. Throws std::length_error for cells beyond
// LastGridCell.
BoardDefinition BoardFromPattern(std::string name, int width, int syms, const std::string& pattern);

// A board read from a board file; its cells' strips start at line 0.
BoardDefinition BoardFromFile(const BoardFileContents& contents);

// The lines of the board's drawing: "X" a cell, "." none.
std::vector<std::string> DrawingOf(const BoardDefinition& board);

// What a board file of the board holds.
BoardFileContents BoardFileOf(const BoardDefinition& board);

// The orientation counts a search of the board tries: every orientation,
// except that piece 10 gets the board's Syms when it has one.
OrientationCounts SearchedOrientations(const BoardDefinition& board);

int CellCount(const BoardDefinition& board);

// Whether the board takes pieces as kinds (a version-2 board): searched by
// the exact-cover search, not by the hexiamond search.
inline bool HasPieceKinds(const BoardDefinition& board) { return board.Version == 2; }

// The board's pieces in their order: its kinds, or the hexiamonds of Pieces.
std::vector<PieceKind> KindsOf(const BoardDefinition& board);

// A board of piece kinds that are hexiamonds, each once and free to turn
// over, as the version-1 board with the same coverings (every orientation of
// every piece: no Syms); none for any other board.
std::optional<BoardDefinition> AsHexiamondBoard(const BoardDefinition& board);

// Whether the board is searched as piece kinds (coverings as placement
// options): a version-2 board of other pieces than the twelve hexiamonds
// each once. Any other is searched as the twelve hexiamonds.
bool SearchedAsPieceKinds(const BoardDefinition& board);

// The board's kinds with the copies placed in advance taken away (a kind
// may be left with none), and the cells no placed piece covers, in search
// order: what a covering adds to the placed pieces.
std::vector<PieceKind> KindsLeft(const BoardDefinition& board);
std::vector<GridPosition> CellsLeft(const BoardDefinition& board);

// Whether a piece placed in advance covers the cell.
bool IsPlacedCell(const BoardDefinition& board, const GridPosition& cell);

// Whether the board has six cells for each of its pieces: then every
// covering covers every cell with every piece, the coverings of the board
// turned are those of the board turned alike, and the board's symmetries map
// coverings onto coverings.
bool CoversWithEveryPiece(const BoardDefinition& board);

}  // namespace tessalune
