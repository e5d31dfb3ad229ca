#pragma once

// The board picture of the main window: a canvas of the core's drawing shown
// as it is, pixel for pixel. Blank (the window's background) until the first
// drawing.

#include <QElapsedTimer>
#include <QImage>
#include <QWidget>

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
    void Draw(const BoardPicture& picture);

    // Paints the picture on screen at once if it changed since it was last
    // painted, unless that was less than a display refresh ago: a screen shows
    // no more pictures than that, so the change waits for the paint already
    // scheduled, which comes when events are next let through.
    void RepaintIfChanged();

    bool HasPicture() const { return hasPicture_; }
    // A copy of the picture; a null image before the first drawing.
    QImage Picture();

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void DrawPending();

    Canvas canvas_;
    QImage view_;  // shares canvas_'s pixels
    BoardPicture pending_;
    bool drawingPending_ = false;  // pending_ is not on the canvas yet
    bool hasPicture_ = false;
    bool changedSincePaint_ = false;
    QElapsedTimer sincePaint_;  // invalid before the first paint
};

}  // namespace tessalune
