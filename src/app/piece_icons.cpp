#include "piece_icons.h"

#include <QColor>
#include <QPainter>
#include <QPixmap>
#include <algorithm>

#include "triangle_geometry.h"

namespace tessalune {

namespace {

// The triangles in the colour with a black outline around them, filling
// the icon's size.
QPixmap ShapePicture(const Shape& cells, const QColor& colour) {
    // The piece's extent in half sides and lines, then the side that fits it
    // into the icon with a pixel to spare all round.
    int left = cells[0].X, right = cells[0].X + 2, top = cells[0].Line, bottom = cells[0].Line + 1;
    for (const GridPosition& c : cells) {
        left = std::min(left, c.X), right = std::max(right, c.X + 2);
        top = std::min(top, c.Line), bottom = std::max(bottom, c.Line + 1);
    }
    TriangleGeometry geometry;
    const double width = PieceIconSize.width() - 2.0, height = PieceIconSize.height() - 2.0;
    geometry.Side = std::min(2.0 * width / (right - left), height / ((bottom - top) * std::sqrt(3.0) / 2.0));
    const QPointF extent((right - left) * geometry.Side / 2.0, (bottom - top) * geometry.StripHeight());
    const QPointF topLeft = (QPointF(PieceIconSize.width(), PieceIconSize.height()) - extent) / 2.0;
    geometry.Origin = topLeft - QPointF(left * geometry.Side / 2.0, top * geometry.StripHeight());

    QPixmap pixmap(PieceIconSize);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(colour, 0.8));
    painter.setBrush(colour);
    for (const GridPosition& c : cells) painter.drawPolygon(geometry.Polygon(c));
    painter.setPen(QPen(Qt::black, 1.2));
    const auto inPiece = [&](const GridPosition& p) { return std::find(cells.begin(), cells.end(), p) != cells.end(); };
    for (const GridPosition& c : cells) {
        const std::array<GridPosition, 3> neighbours = EdgeNeighbours(c);
        const std::array<QLineF, 3> edges = geometry.Edges(c);
        for (std::size_t e = 0; e < edges.size(); ++e)
            if (!inPiece(neighbours[e])) painter.drawLine(edges[e]);
    }
    return pixmap;
}

}  // namespace

QIcon ShapeIcon(const Shape& shape, Color colour) {
    return QIcon(ShapePicture(shape, QColor::fromRgb(static_cast<QRgb>(colour))));
}

}  // namespace tessalune
