#pragma once

// The board picture of the main window: a canvas of the core's drawing. At
// its design size (ImageWidth x ImageHeight) the canvas is the widget, pixel
// for pixel; a larger or smaller widget gets a canvas of the same shape,
// scaled by as much as fits and keeps the board's drawing inside it, in its
// middle, and the board drawn to fill that canvas; a board laid out to fit
// (see Draw) gets the whole widget, of any shape. Blank (the window's
// background) until the first drawing.

#include <QImage>
#include <QWidget>
#include <optional>
#include <utility>

#include "catalogue/board_definition.h"
#include "picture/board_picture.h"
#include "picture/canvas.h"

namespace tessalune {

class BoardImage : public QWidget {
    Q_OBJECT

public:
    explicit BoardImage(QWidget* parent = nullptr);

    // Makes this the picture; the screen shows it at the next paint, which
    // this schedules. The drawing itself waits until the picture is painted
    // or read, so a picture replaced before anyone sees it costs no drawing.
    // On a canvas of any other size than the design's, a board laid out to
    // fit (one without a Width) is laid out again to fit that canvas; board
    // is the board of the picture, for that.
    void Draw(const BoardPicture& picture);
    void SetBoard(const BoardDefinition& board);

    bool HasPicture() const { return hasPicture_; }
    // A copy of the picture, as large as the canvas; a null image before the
    // first drawing.
    QImage Picture();
    // The picture as the canvas shows it: laid out again for a canvas of
    // another size than the design's, as described at Draw.
    BoardPicture DrawnPicture();
    // Where the canvas lies in the widget.
    QRect CanvasArea() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // Makes the canvas the size for the widget's size, if it is not.
    void FitCanvas();
    void DrawPending();
    // The picture to draw on the canvas as it is now.
    BoardPicture CanvasPicture() const;
    QSize CanvasSize(const QSize& widget) const;

    Canvas canvas_;
    QImage view_;  // shares canvas_'s pixels
    BoardPicture pending_;
    // What a new layout needs of the board: its cells (for a board laid out
    // to fit); none for a board with a Width, which keeps its layout.
    std::optional<BoardDefinition> refittedBoard_;
    // The empty outline of a board that keeps its layout, whose drawing
    // the canvas must hold.
    std::optional<BoardPicture> outline_;
    // The canvas that holds it, for the design's shape scaled to the size
    // last asked about.
    mutable std::optional<std::pair<QSize, QSize>> fitted_;
    bool drawingPending_ = false;  // pending_ is not on the canvas yet
    bool hasPicture_ = false;
};

// The picture of the board with all its cells free and white around it: its
// empty outline.
BoardPicture OutlinePicture(const BoardDefinition& board);

}  // namespace tessalune
