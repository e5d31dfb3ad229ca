#pragma once

// The editor's triangle grid: the board's cells drawn on every triangle of
// an extent of lines and columns (all a board file can draw, or as many as a
// drawn piece needs). A click adds or removes one triangle; a drag paints,
// every triangle it passes taking the state the first one takes. While a
// piece is being placed, a click, the pointer's moves and the wheel are
// reported instead, and the piece shows where it would go. The grid only
// shows the board; what a click or drag changes it reports when the button
// is released, for the editor to apply.

#include <QPointF>
#include <QWidget>
#include <vector>

#include "edited_board.h"
#include "triangle_geometry.h"

namespace tessalune {

class BoardGrid : public QWidget {
    Q_OBJECT

public:
    explicit BoardGrid(QWidget* parent = nullptr) : BoardGrid(EditedBoard::Lines, EditedBoard::Columns, parent) {}
    BoardGrid(int lines, int columns, QWidget* parent = nullptr);

    // The board shown; it must outlive the grid or be replaced first. The
    // grid repaints when told that it changed.
    void Show(const EditedBoard* board);
    void BoardChanged() { update(); }

    // Where a triangle's middle lies on the widget.
    QPoint CentreOf(const GridPosition& p) const;
    // The triangle at a point of the widget: off the grid outside it.
    GridPosition TriangleAt(const QPointF& point) const { return geometry_.TriangleAt(point); }

    QSize sizeHint() const override;

    // Clicks, moves and the wheel place a piece rather than paint.
    void SetPlacing(bool placing);
    // The triangles where the piece to place would go, shown over the board
    // (in one colour where it fits, another where it does not).
    void SetPreview(std::vector<GridPosition> cells, bool fits);

signals:
    // A click or drag ended: these triangles, which it changed, are all to be
    // cells (cell set) or all to be none.
    void Painted(const std::vector<GridPosition>& triangles, bool cell);
    // While placing: a click on a triangle, the triangle under the pointer
    // (off the grid when it leaves), and a turn of the wheel (+1 or -1).
    void PlaceClicked(const GridPosition& triangle);
    void Hovered(const GridPosition& triangle);
    void Turned(int steps);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    bool OnGrid(const GridPosition& p) const { return p.Line >= 0 && p.Line < lines_ && p.X >= 0 && p.X < columns_; }
    bool ShownAsCell(const GridPosition& p) const;
    // Adds the triangles along the way from the last point of the stroke.
    void StrokeTo(const QPointF& point);
    void AddToStroke(const GridPosition& p);

    int lines_;
    int columns_;
    const EditedBoard* board_ = nullptr;
    TriangleGeometry geometry_;
    bool stroking_ = false;
    bool strokeCell_ = false;  // what the stroke makes of the triangles it passes
    std::vector<GridPosition> stroke_;
    QPointF strokePoint_;
    bool placing_ = false;
    std::vector<GridPosition> preview_;
    bool previewFits_ = false;
};

}  // namespace tessalune
