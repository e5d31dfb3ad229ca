/*
 * Keeps a drawn piece's name and triangles under constant check: each edit of the name and each
 * stroke on the grid leads to Check, which runs DrawnPieceProblem over the current state and sets
 * both the message and the OK button from its answer. The triangles live in drawing_, which the
 * grid displays and Painted changes.
 */
#include "piece_drawing_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

#include "board_grid.h"

namespace tessalune {

// The tests run in order and the first failure is returned, so the user sees one problem at a
// time; with no name and no triangles, only the name is asked for. The comparison with known names
// is case-sensitive.
std::string DrawnPieceProblem(const std::string& name, const std::vector<GridPosition>& cells,
                              const std::vector<PieceKind>& known) {
    if (name.empty()) return "the piece needs a name";
    if (std::optional<std::string> problem = DrawnPieceNameProblem(name)) return *problem;
    if (std::any_of(known.begin(), known.end(), [&](const PieceKind& k) { return k.Name == name; }))
        return "the board has a piece \"" + name + "\" already";
    if (cells.empty()) return "click the triangles of the piece";
    if (std::optional<std::string> problem = DrawnPieceShapeProblem(name, cells)) return *problem;
    return {};
}

PieceDrawingDialog::PieceDrawingDialog(std::vector<PieceKind> known, QWidget* parent)
    : QDialog(parent), known_(std::move(known)) {
    setWindowTitle(QStringLiteral("Draw a piece"));
    drawing_.Kinds.clear();
    name_ = new QLineEdit(this);
    name_->setObjectName(QStringLiteral("pieceNameEdit"));
    name_->setMaxLength(MaxPieceNameLength);
    grid_ = new BoardGrid(GridLines, GridColumns, this);
    grid_->setObjectName(QStringLiteral("pieceGrid"));
    grid_->Show(&drawing_);
    problem_ = new QLabel(this);
    problem_->setObjectName(QStringLiteral("pieceProblem"));
    problem_->setWordWrap(true);
    buttons_ = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);

    auto* form = new QFormLayout;
    form->addRow(QStringLiteral("&Name:"), name_);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(grid_);
    layout->addWidget(problem_);
    layout->addWidget(buttons_);
    // Ties the dialog to the layout's size hint, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);

    connect(name_, &QLineEdit::textChanged, this, &PieceDrawingDialog::Check);
    connect(grid_, &BoardGrid::Painted, this, &PieceDrawingDialog::Painted);
    connect(buttons_, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons_, &QDialogButtonBox::rejected, this, &QDialog::reject);
    // No signal has fired yet, so without this call OK would start enabled despite the empty name.
    Check();
}

PieceKind PieceDrawingDialog::Piece() const {
    // Read from the field and the drawing at the time of the call, not stored on acceptance.
    return {name_->text().toStdString(), NormalizedShape(drawing_.Cells()), 1, false, true};
}

void PieceDrawingDialog::Painted(const std::vector<GridPosition>& triangles, bool cell) {
    for (const GridPosition& p : triangles) drawing_.Set(p, cell);
    grid_->BoardChanged();
    Check();
}

void PieceDrawingDialog::Check() {
    const std::vector<GridPosition> cells = drawing_.Cells();
    const std::string problem = DrawnPieceProblem(name_->text().toStdString(), cells, known_);
    const int count = static_cast<int>(cells.size());
    problem_->setText(problem.empty() ? QStringLiteral("%1 triangle%2").arg(count).arg(count == 1 ? "" : "s")
                                      : QString::fromStdString(problem));
    // The box's accepted signal goes straight to accept(), with no further test, so this disabled
    // button is what holds back an unfinished piece.
    buttons_->button(QDialogButtonBox::Ok)->setEnabled(problem.empty());
}

}  // namespace tessalune
