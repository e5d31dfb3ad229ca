#pragma once

// Where a triangle of the grid lies on a widget, for triangles of a given
// side: line L is the strip from L * height to (L + 1) * height, and column
// X starts X half sides from the left. Up when L + X is even.

#include <QLineF>
#include <QPointF>
#include <QPolygonF>
#include <array>
#include <cmath>

#include "catalogue/grid_position.h"

namespace tessalune {

struct TriangleGeometry {
    double Side = 1.0;
    QPointF Origin;  // the top-left corner of line 0, column 0

    double StripHeight() const { return Side * std::sqrt(3.0) / 2.0; }

    QPointF Corner(double halfSides, double lines) const {
        return Origin + QPointF(halfSides * Side / 2.0, lines * StripHeight());
    }

    // The three edges in the order of EdgeNeighbours: the horizontal edge,
    // then the edges shared with the triangles left and right of it.
    std::array<QLineF, 3> Edges(const GridPosition& p) const {
        const double x = p.X, line = p.Line;
        if (p.Up()) {
            const QPointF apex = Corner(x + 1, line), left = Corner(x, line + 1), right = Corner(x + 2, line + 1);
            return {QLineF(left, right), QLineF(apex, left), QLineF(apex, right)};
        }
        const QPointF left = Corner(x, line), right = Corner(x + 2, line), apex = Corner(x + 1, line + 1);
        return {QLineF(left, right), QLineF(left, apex), QLineF(right, apex)};
    }

    QPolygonF Polygon(const GridPosition& p) const {
        const std::array<QLineF, 3> edges = Edges(p);
        // The horizontal edge and the corner across from it.
        return QPolygonF({edges[0].p1(), edges[0].p2(), p.Up() ? edges[1].p1() : edges[1].p2()});
    }

    // The middle of the triangle (where its medians meet).
    QPointF Centre(const GridPosition& p) const {
        return Corner(p.X + 1, p.Line + (p.Up() ? 2.0 / 3.0 : 1.0 / 3.0));
    }

    // The triangle that holds the point (a point on an edge goes to one of
    // the two triangles).
    GridPosition TriangleAt(const QPointF& point) const {
        const QPointF local = point - Origin;
        const double lines = local.y() / StripHeight();
        const double halfSides = local.x() * 2.0 / Side;
        const int line = static_cast<int>(std::floor(lines));
        const double down = lines - line;  // 0 at the top of the strip, 1 at its bottom
        const int column = static_cast<int>(std::floor(halfSides));
        // The left edge of the triangle in this column runs from its top
        // (column + 1 for an up triangle, column for a down one) to its bottom.
        const bool up = GridPosition{line, column}.Up();
        const double leftEdge = up ? column + 1 - down : column + down;
        return {line, halfSides >= leftEdge ? column : column - 1};
    }
};

}  // namespace tessalune
