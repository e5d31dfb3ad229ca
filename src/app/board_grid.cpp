/*
 * Draws a board as a grid of triangles and turns mouse input into signals, never changing the
 * board itself. A left press starts a stroke, moves extend it through StrokeTo and AddToStroke,
 * and the release hands the collected triangles over in Painted; until then ShownAsCell lays the
 * stroke over the board, so that painting shows the outcome early. In placing mode presses, moves
 * and the wheel emit PlaceClicked, Hovered and Turned instead, and the preview is drawn last.
 * Presses have no effect here until Show has supplied a board.
 */
#include "board_grid.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <cmath>

#include "editor_grid.h"

namespace tessalune {

namespace {

// QColor::fromRgb ignores the alpha byte, so every colour comes out opaque.
QColor ColourOf(std::uint32_t rgb) { return QColor::fromRgb(static_cast<QRgb>(rgb)); }

}  // namespace

BoardGrid::BoardGrid(int lines, int columns, QWidget* parent)
    : QWidget(parent), lines_(std::min(lines, EditedBoard::Lines)), columns_(std::min(columns, EditedBoard::Columns)) {
    geometry_.Side = editor_grid::Side;
    geometry_.Origin = QPointF(editor_grid::Margin, editor_grid::Margin);
    // geometry_ has to be set by now, because sizeHint measures with it.
    setFixedSize(sizeHint());
    // Qt no longer clears the background, so paintEvent must fill the whole area itself before
    // drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

QSize BoardGrid::sizeHint() const {
    // Triangles start half a side apart but are a whole side wide, so 4 columns reach 5 half
    // sides: hence the extra one.
    const QPointF far = geometry_.Corner(columns_ + 1, lines_);
    return {static_cast<int>(std::ceil(far.x())) + editor_grid::Margin,
            static_cast<int>(std::ceil(far.y())) + editor_grid::Margin};
}

void BoardGrid::Show(const EditedBoard* board) {
    board_ = board;
    // An open stroke was measured against the former board; with stroking_ off, the coming release
    // reports nothing.
    stroking_ = false;
    stroke_.clear();
    update();
}

QPoint BoardGrid::CentreOf(const GridPosition& p) const { return geometry_.Centre(p).toPoint(); }

bool BoardGrid::ShownAsCell(const GridPosition& p) const {
    if (stroking_ && std::find(stroke_.begin(), stroke_.end(), p) != stroke_.end()) return strokeCell_;
    return board_ != nullptr && board_->Has(p);
}

void BoardGrid::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    const QRect area = event->rect();
    painter.fillRect(area, ColourOf(editor_grid::BackgroundColour));
    // The lines and columns that reach into the area.
    const double height = geometry_.StripHeight();
    const int firstLine = std::max(0, static_cast<int>((area.top() - geometry_.Origin.y()) / height) - 1);
    const int lastLine = std::min(lines_ - 1, static_cast<int>((area.bottom() - geometry_.Origin.y()) / height) + 1);
    const double halfSide = geometry_.Side / 2.0;
    // Triangle x covers half sides x to x + 2. With the area's left edge at 5.3 the cast gives 5
    // and the loop starts at 3, early enough for triangle 4, which covers 4 to 6.
    const int firstColumn = std::max(0, static_cast<int>((area.left() - geometry_.Origin.x()) / halfSide) - 2);
    const int lastColumn =
        std::min(columns_ - 1, static_cast<int>((area.right() - geometry_.Origin.x()) / halfSide) + 1);

    painter.setPen(QPen(ColourOf(editor_grid::LineColour), 1.0));
    for (int line = firstLine; line <= lastLine; ++line)
        for (int x = firstColumn; x <= lastColumn; ++x) {
            const GridPosition p{line, x};
            const bool cell = ShownAsCell(p);
            // board_ is read only for a shown cell, which implies a board: a stroke starts only
            // with one, and Show ends the stroke.
            painter.setBrush(ColourOf(!cell                    ? editor_grid::EmptyColour
                                      : board_->PlacedAt(p) ? editor_grid::PlacedColour
                                                            : editor_grid::CellColour));
            painter.drawPolygon(geometry_.Polygon(p));
        }
    for (const GridPosition& p : preview_) {
        // A piece may hang over the edge; its triangles outside the grid are left out.
        if (!OnGrid(p)) continue;
        painter.setBrush(ColourOf(previewFits_ ? editor_grid::PreviewColour : editor_grid::MisfitColour));
        painter.drawPolygon(geometry_.Polygon(p));
    }
}

void BoardGrid::SetPlacing(bool placing) {
    placing_ = placing;
    stroking_ = false;
    stroke_.clear();
    // Without tracking, Qt sends moves only while a button is held, and hovering would go
    // unreported.
    setMouseTracking(placing);
    if (!placing) preview_.clear();
    update();
}

void BoardGrid::SetPreview(std::vector<GridPosition> cells, bool fits) {
    preview_ = std::move(cells);
    previewFits_ = fits;
    update();
}

void BoardGrid::wheelEvent(QWheelEvent* event) {
    if (!placing_ || event->angleDelta().y() == 0) {
        QWidget::wheelEvent(event);
        return;
    }
    // One step for each event, however far the wheel turned.
    emit Turned(event->angleDelta().y() > 0 ? 1 : -1);
    event->accept();
}

void BoardGrid::leaveEvent(QEvent* event) {
    if (placing_) emit Hovered({-1, -1});
    QWidget::leaveEvent(event);
}

void BoardGrid::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton || board_ == nullptr) {
        QWidget::mousePressEvent(event);
        return;
    }
    const GridPosition p = TriangleAt(event->position());
    if (!OnGrid(p)) return;
    if (placing_) {
        emit PlaceClicked(p);
        return;
    }
    stroking_ = true;
    // The first triangle decides: pressing on a cell makes the stroke remove, pressing on an empty
    // triangle makes it add. AddToStroke reads this, so it is set before the call.
    strokeCell_ = !board_->Has(p);
    stroke_.clear();
    strokePoint_ = event->position();
    AddToStroke(p);
}

void BoardGrid::mouseMoveEvent(QMouseEvent* event) {
    if (placing_) {
        emit Hovered(TriangleAt(event->position()));
        return;
    }
    if (stroking_ && (event->buttons() & Qt::LeftButton) != 0) StrokeTo(event->position());
}

void BoardGrid::mouseReleaseEvent(QMouseEvent* event) {
    if (!stroking_ || event->button() != Qt::LeftButton) return;
    StrokeTo(event->position());
    stroking_ = false;
    std::vector<GridPosition> changed;
    // The stroke is emptied before the signal, so a slot that calls Show cannot alter the list
    // being delivered.
    changed.swap(stroke_);
    update();
    if (!changed.empty()) emit Painted(changed, strokeCell_);
}

void BoardGrid::StrokeTo(const QPointF& point) {
    // Points a quarter side apart along the way: a fast drag, whose moves
    // come far apart, passes over hardly a corner of a triangle unnoticed.
    const QPointF way = point - strokePoint_;
    const double length = std::hypot(way.x(), way.y());
    // With a side of 40, a way of 95 gives 95 / 10 = 9.5, so 10 steps. The minimum of 1 still
    // tests the point when the pointer has not moved.
    const int steps = std::max(1, static_cast<int>(std::ceil(length / (geometry_.Side / 4.0))));
    for (int step = 1; step <= steps; ++step) AddToStroke(TriangleAt(strokePoint_ + way * step / steps));
    strokePoint_ = point;
}

void BoardGrid::AddToStroke(const GridPosition& p) {
    // Triangles already in the wanted state are skipped, so Painted lists real changes only.
    if (!OnGrid(p) || board_->Has(p) == strokeCell_) return;
    if (std::find(stroke_.begin(), stroke_.end(), p) != stroke_.end()) return;
    stroke_.push_back(p);
    // Only the triangle's own square needs painting again.
    update(geometry_.Polygon(p).boundingRect().toAlignedRect().adjusted(-1, -1, 1, 1));
}

}  // namespace tessalune
