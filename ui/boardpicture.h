// The composed board: the picture and a drawing surface on it in board space (origin at
// intersection (0, 0)), handed from ComposeBoard to whoever draws on and presents it.
#pragma once

#include <QImage>
#include <QPainter>
#include <memory>

struct CBoardPicture {
    // Held by pointer so the surface keeps pointing at the picture when the pair is moved.
    std::unique_ptr<QImage> picture;
    std::unique_ptr<QPainter> surface;

    // Ends the drawing; the picture can then be presented or read.
    void EndDrawing() { surface.reset(); }
};
