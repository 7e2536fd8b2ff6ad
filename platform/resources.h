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

QIcon LoadIconResource(int id);

// String resource `id`; empty when there is none.
QString LoadStringResource(int id);

// Exactly opaque black becomes fully transparent; nothing else changes.
QImage ApplyBlackColourKey(const QImage& image);

}  // namespace platform
