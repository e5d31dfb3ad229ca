#pragma once

// The editor's choice of pieces. A set of pieces (a family, the one-sided
// set of one, or the pieces drawn for the board) shows as pictures, each
// checked when the board has it; a spin box gives the copies of the piece
// chosen in the list; All and None take or leave every piece of the set.
// Whether pieces may be turned over, a line that names every piece of the
// board, a button to draw a piece of one's own and a switch to place the
// piece chosen on the board in advance sit below. The picker
// only shows the board; what the user asks for it reports, for the editor
// to apply (and to undo).

#include <QString>
#include <QWidget>
#include <optional>
#include <vector>

#include "edited_board.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QSpinBox;

namespace tessalune {

class PiecePicker : public QWidget {
    Q_OBJECT

public:
    explicit PiecePicker(QWidget* parent = nullptr);

    // Shows the board's pieces; the set shown stays.
    void Show(const EditedBoard& board);
    // Lists no more the drawn pieces of boards shown before (for a board
    // loaded in place of another).
    void ForgetDrawnPieces();
    // The pieces drawn for the board that it does not have now, one copy
    // each; and, to list too, pieces drawn for it that a board file keeps
    // without using them.
    std::vector<PieceKind> DrawnOffTheBoard() const;
    void KeepDrawnPieces(const std::vector<PieceKind>& pieces);

    // The sets, in the order of the choice: every family, then the one-sided
    // set of each, then the pieces drawn for the board.
    int SetCount() const;
    void ShowSet(int set);
    // Shows the set that holds the board's first piece.
    void ShowSetOfFirstPiece();
    // The piece chosen in the list, one copy; none when the list is empty.
    std::optional<PieceKind> ChosenPiece() const;
    bool Placing() const;
    // Switches "Place" off (a board of its own is loaded: it starts by drawing).
    void StopPlacing();

signals:
    // The board's pieces as the user wants them; what says what changed
    // ("Piece 5-2", "Copies of A", "All hexiamonds").
    void PiecesChosen(const std::vector<tessalune::PieceKind>& kinds, const QString& what);
    void MirrorChosen(bool mirror);
    // "Place" was switched on or off, or another piece chosen while on.
    void PlacingChanged(bool placing);

private:
    // The pieces of the set shown, one copy each.
    std::vector<PieceKind> SetPieces() const;
    std::vector<PieceKind> PiecesOf(int set) const;
    void FillList();
    void ShowItems();
    void ShowCopies();
    void ItemChanged(QListWidgetItem* item);
    void CopiesEdited(int copies);
    void SetAll(bool take);
    void DrawPiece();
    void Choose(EditedBoard changed, const QString& what);
    // Lists the drawn piece, one copy, unless a piece of its name is listed.
    void RememberDrawn(const PieceKind& piece);

    EditedBoard board_;  // the board's pieces as last shown
    std::vector<PieceKind> drawn_;  // every piece drawn for the board, one copy each
    QComboBox* setChoice_;
    QListWidget* list_;
    QSpinBox* copies_;
    QPushButton* all_;
    QPushButton* none_;
    QCheckBox* mirror_;
    QPushButton* draw_;
    QPushButton* place_;
    QLabel* summary_;
};

}  // namespace tessalune
