#pragma once

// Drawing a piece of one's own: a name and triangles clicked on a small
// grid. OK takes them only when a board file can hold them as a drawn piece
// under a name no other piece of the board has; until then the dialog says
// what is missing.

#include <QDialog>
#include <vector>

#include "edited_board.h"

class QDialogButtonBox;
class QLabel;
class QLineEdit;

namespace tessalune {

class BoardGrid;

class PieceDrawingDialog : public QDialog {
    Q_OBJECT

public:
    // The grid's size: room for any piece of MaxDrawnPieceCells triangles.
    static constexpr int GridLines = 8;
    static constexpr int GridColumns = 16;

    // known: the pieces whose names are taken.
    explicit PieceDrawingDialog(std::vector<PieceKind> known, QWidget* parent = nullptr);

    // The piece drawn, one copy, once accepted.
    PieceKind Piece() const;

    BoardGrid* Grid() const { return grid_; }

private:
    void Painted(const std::vector<GridPosition>& triangles, bool cell);
    void Check();

    std::vector<PieceKind> known_;
    EditedBoard drawing_;
    QLineEdit* name_;
    BoardGrid* grid_;
    QLabel* problem_;
    QDialogButtonBox* buttons_;
};

// What keeps the triangles from being a piece drawn under the name beside
// the known pieces; empty when nothing does.
std::string DrawnPieceProblem(const std::string& name, const std::vector<GridPosition>& cells,
                              const std::vector<PieceKind>& known);

}  // namespace tessalune
