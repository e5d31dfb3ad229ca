#pragma once

// The board picture of the main window: a canvas of the core's drawing shown
// as it is, pixel for pixel. Blank (the window's background) until the first
// drawing.

#include <QImage>
#include <QWidget>

#include "canvas.h"

namespace tessalune {

class TSolver;

class TBoardImage : public QWidget {
    Q_OBJECT

public:
    explicit TBoardImage(QWidget* parent = nullptr);

    // Draws the solver's board into the picture. The screen shows it at the
    // next paint, which this schedules.
    void Draw(const TSolver& solver);

    bool HasPicture() const { return hasPicture_; }
    // A copy of the picture; a null image before the first drawing.
    QImage Picture() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    TCanvas canvas_;
    QImage view_;  // shares canvas_'s pixels
    bool hasPicture_ = false;
};

}  // namespace tessalune
