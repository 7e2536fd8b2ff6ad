// Resources by number, the way the rest of the program names them.
//
// Every picture, sound and cursor is compiled into the executable through Qt's resource system;
// nothing is read from disk. Decoded pictures are kept after the first request, so asking for a
// bitmap on every tick costs a look-up, not a decode.
#pragma once

#include <QByteArray>
#include <QCursor>
#include <QIcon>
#include <QImage>
#include <QString>

namespace platform {

// Bitmap resource `id` (fully opaque), or a null image when there is none.
QImage LoadBitmapResource(int id);

// The same bitmap with exactly opaque black (0xFF000000) turned transparent and every other
// pixel unchanged: the colour key the stone pictures are drawn with.
QImage LoadKeyedBitmapResource(int id);

// Whether PNG resource `id` exists, and its picture with its own alpha (null when missing).
bool FindPngResource(int id);
QImage LoadPngResource(int id);

// The bytes of WAVE resource `id`; empty when there is none.
QByteArray LoadWaveResource(int id);
// Its samples as 16-bit mono at `rate`, the form our audio streams take; empty when none.
QByteArray LoadWaveSamples(int id, int rate);

// Cursor resource `id` with its hot spot; the arrow when there is none.
QCursor LoadCursorResource(int id);

// Icon resource `id` at every size it comes in (16, 24, 32, 48, 64, 128 and 256 pixels), so
// that the window system, a dialog or a task bar picks the one drawn for the size it shows.
QIcon LoadIconResource(int id);

// High-density screens. Pictures also come drawn at 2x (the board, stones, button faces and flames
// also at 3x) under the 1x alias marked "@2x"/"@3x". Given the device pixel ratio of the screen,
// these return the source that serves it best: the least scale at or above the ratio, else the
// greatest there is, with its device pixel ratio set, so that its device-independent size is the
// 1x size. At ratio 1 they return exactly what the functions above return.
QImage LoadBitmapResource(int id, qreal devicePixelRatio);
QImage LoadKeyedBitmapResource(int id, qreal devicePixelRatio);
QImage LoadPngResource(int id, qreal devicePixelRatio);
// The hot spot stays on the fingertip: (7, 1) device-independent pixels, given to Qt in the
// pixmap's own pixels ((14, 2) at 2x), which is how Qt 6.4 passes it on to the window system.
QCursor LoadCursorResource(int id, qreal devicePixelRatio);

// The scale (1, 2 or 3) of the picture the functions above choose for "bitmap", "png" or "cursor"
// resource `id` at `devicePixelRatio`.
int SourceScaleFor(const char* kind, int id, qreal devicePixelRatio);

// String resource `id`; empty when there is none.
QString LoadStringResource(int id);

// Exactly opaque black becomes fully transparent; nothing else changes.
QImage ApplyBlackColourKey(const QImage& image);

}  // namespace platform
