/*
 * Builds the generated pictures and sounds in memory as one list, then writes them to disk with a
 * Qt resource list made from that same list. Tables give each button face and sound its number and
 * file name, and small helpers turn them into entries of alias, file and content. Denser pictures
 * are made by the same helpers at a larger scale and renamed afterwards. An entry holds either an
 * image or bytes, and the writer chooses by whether the image is null. The list's order is the
 * order of the resource list, so moving a step reorders that file.
 */
#include "assetset.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "boardpainter.h"
#include "buttonpainter.h"
#include "cursorpainter.h"
#include "flamepainter.h"
#include "iconpainter.h"
#include "layout.h"
#include "sounds.h"
#include "stonepainter.h"

namespace assetgen {
namespace {

using layout::Button;

// One row serves both wordings: number 136 with "undo_normal" becomes "bitmap/136" in
// "bitmaps/buttons/undo_normal.png" and "en/bitmap/136" in "bitmaps/buttons/en/undo_normal.png".
// The file field is therefore a bare name without folder or suffix.
struct FaceEntry {
    int number;
    Button button;
    FaceState state;
    const char* file;
};

// Resource numbers of the button faces. The exit button has no face of its own for "disabled":
// the window shows its normal face (132) then.
constexpr FaceEntry kFaces[] = {
    {132, Button::Exit, FaceState::Normal, "exit_normal"},
    {133, Button::Exit, FaceState::Hover, "exit_hover"},
    {134, Button::Exit, FaceState::Pressed, "exit_pressed"},
    {135, Button::Undo, FaceState::Disabled, "undo_disabled"},
    {136, Button::Undo, FaceState::Normal, "undo_normal"},
    {137, Button::Undo, FaceState::Hover, "undo_hover"},
    {138, Button::Undo, FaceState::Pressed, "undo_pressed"},
    {139, Button::Start, FaceState::Disabled, "start_disabled"},
    {140, Button::Start, FaceState::Normal, "start_normal"},
    {141, Button::Start, FaceState::Hover, "start_hover"},
    {142, Button::Start, FaceState::Pressed, "start_pressed"},
    {181, Button::Settings, FaceState::Normal, "settings_normal"},
    {182, Button::Settings, FaceState::Hover, "settings_hover"},
    {183, Button::Settings, FaceState::Pressed, "settings_pressed"},
    {184, Button::Settings, FaceState::Disabled, "settings_disabled"},
};

// The number ends the alias and the bare name becomes the file: 161 gives "wave/161" in
// "sounds/game_over.wav".
struct SoundEntry {
    int number;
    Sound sound;
    const char* file;
};

constexpr SoundEntry kSounds[] = {
    {4, Sound::WindowOpens, "window_opens"},
    {156, Sound::NotAMove, "not_a_move"},
    {157, Sound::ComputerStone, "computer_stone"},
    {159, Sound::HoverTick, "hover_tick"},
    {161, Sound::GameOver, "game_over"},
    {162, Sound::Closing, "closing"},
    {164, Sound::NewGame, "new_game"},
};

// The kind keeps equal numbers apart: "bitmap/155" is the black stone and "cursor/155" the hand
// with the black cuff. The bytes stay empty, as the image is the content.
GeneratedAsset picture(const QString& kind, int number, const QString& file, QImage image) {
    return {QStringLiteral("%1/%2").arg(kind).arg(number), file, std::move(image), {}};
}

// The board, the two stones, the fifteen button faces and the ten flame frames at `scale`.
void addSurfaces(std::vector<GeneratedAsset>& assets, int scale) {
    // Painted once and kept, because each face below is painted from it; board and faces must
    // share scale and wording.
    const QImage board = paintBoard(scale);
    assets.push_back(picture("bitmap", 151, "bitmaps/board.png", board));
    assets.push_back(picture("bitmap", 154, "bitmaps/stone_white.png",
                             paintStoneBitmap(StoneColour::White, scale)));
    assets.push_back(picture("bitmap", 155, "bitmaps/stone_black.png",
                             paintStoneBitmap(StoneColour::Black, scale)));
    for (const FaceEntry& face : kFaces) {
        assets.push_back(
            picture("bitmap", face.number,
                    QStringLiteral("bitmaps/buttons/%1.png").arg(QLatin1String(face.file)),
                    paintButtonFace(board, face.button, face.state, scale)));
    }
    // Numbers count from frame 0 and file names from 1, so frame 0 is "png/165" in
    // "flames/black_1.png". Black has room for five frames: a sixth would take 170, the first
    // white number.
    for (int frame = 0; frame < kFlameFrames; ++frame) {
        assets.push_back(picture("png", 165 + frame,
                                 QStringLiteral("flames/black_%1.png").arg(frame + 1),
                                 paintFlameFrame(StoneColour::Black, frame, scale)));
    }
    for (int frame = 0; frame < kFlameFrames; ++frame) {
        assets.push_back(picture("png", 170 + frame,
                                 QStringLiteral("flames/white_%1.png").arg(frame + 1),
                                 paintFlameFrame(StoneColour::White, frame, scale)));
    }
}

// The pictures with words on them drawn again in English, under the same numbers in the folder
// "en/" ("en/bitmap/132", file "bitmaps/buttons/en/exit_normal.png"): the board for its strip,
// and the faces painted over that board.
void addEnglishSurfaces(std::vector<GeneratedAsset>& assets, int scale) {
    const QImage board = paintBoard(scale, Wording::English);
    assets.push_back(picture("en/bitmap", 151, "bitmaps/en/board.png", board));
    // The same table as for the default wording, so a face added there gets its English twin under
    // the same number.
    for (const FaceEntry& face : kFaces) {
        assets.push_back(
            picture("en/bitmap", face.number,
                    QStringLiteral("bitmaps/buttons/en/%1.png").arg(QLatin1String(face.file)),
                    paintButtonFace(board, face.button, face.state, scale, Wording::English)));
    }
}

// The null image marks these entries as sounds for writeAssets. Sounds have no scale, so they are
// added once.
void addSounds(std::vector<GeneratedAsset>& assets) {
    for (const SoundEntry& sound : kSounds) {
        assets.push_back({QStringLiteral("wave/%1").arg(sound.number),
                          QStringLiteral("sounds/%1.wav").arg(QLatin1String(sound.file)),
                          {},
                          soundFile(sound.sound)});
    }
}

void addCursors(std::vector<GeneratedAsset>& assets, int scale) {
    assets.push_back(
        picture("cursor", 153, "cursors/hand_white_cuff.png", paintCursor(Cuff::White, scale)));
    assets.push_back(
        picture("cursor", 155, "cursors/hand_black_cuff.png", paintCursor(Cuff::Black, scale)));
}

// Qt's name for a picture drawn for `scale` device pixels per pixel: "@2x" before the suffix of
// the file and at the end of the alias ("bitmap/151@2x" is "bitmaps/board@2x.png").
GeneratedAsset atScale(GeneratedAsset asset, int scale) {
    const QString mark = QStringLiteral("@%1x").arg(scale);
    asset.alias += mark;
    // The mark goes before the last dot, so the file name must have a suffix.
    asset.file.insert(asset.file.lastIndexOf(QLatin1Char('.')), mark);
    return asset;
}

std::vector<GeneratedAsset> picturesAt(int scale) {
    std::vector<GeneratedAsset> pictures;
    addSurfaces(pictures, scale);
    // At scale 2 this gives surfaces and cursors, at scale 3 surfaces only.
    if (scale <= kCursorScales) addCursors(pictures, scale);
    return pictures;
}

}  // namespace

// With five flame frames per colour the list has 150 entries: 38 at 1x (28 surfaces, 7 sounds, 2
// cursors, 1 icon), 30 at 2x, 28 at 3x, 6 more icons and 3 times 16 English pictures.
std::vector<GeneratedAsset> generateAssets() {
    // The 1x set first, in the order it has always had.
    std::vector<GeneratedAsset> assets;
    addSurfaces(assets, 1);
    addSounds(assets);
    addCursors(assets, 1);
    assets.push_back(picture("icon", 128, "icon/quillfen.png", paintIcon(layout::kIconSize)));

    // The temporary vector lives until its inner loop ends, so its elements can be moved from
    // instead of copied.
    for (int scale = 2; scale <= kSurfaceScales; ++scale)
        for (GeneratedAsset& dense : picturesAt(scale))
            assets.push_back(atScale(std::move(dense), scale));

    for (int size : kIconSizes) {
        // Without this skip the alias "icon/128" would appear twice in the resource list.
        if (size == layout::kIconSize) continue;  // icon/128 itself
        assets.push_back({iconAlias(size),
                          QStringLiteral("icon/quillfen_%1.png").arg(size),
                          paintIcon(size),
                          {}});
    }

    for (int scale = 1; scale <= kSurfaceScales; ++scale) {
        std::vector<GeneratedAsset> english;
        addEnglishSurfaces(english, scale);
        // The 1x pictures keep their plain names; atScale would mark them "@1x".
        for (GeneratedAsset& asset : english)
            assets.push_back(scale == 1 ? std::move(asset) : atScale(std::move(asset), scale));
    }
    return assets;
}

// 128 in the alias is the resource number, not a size: the icon of 128 pixels is "icon/128-128".
QString iconAlias(int size) {
    return size == layout::kIconSize ? QStringLiteral("icon/128")
                                     : QStringLiteral("icon/128-%1").arg(size);
}

// Names go into the XML unescaped, so aliases and files must not contain quotes, ampersands or
// angle brackets. Both are filled in by one arg() call, which never looks for placeholders inside
// the inserted text.
QByteArray resourceList(const std::vector<GeneratedAsset>& assets) {
    QByteArray qrc;
    qrc += "<!DOCTYPE RCC>\n";
    qrc +=
        "<!-- Written by tools/assetgen (quillfen_assetgen res docs); change the generator, not "
        "this file. -->\n";
    qrc += "<RCC version=\"1.0\">\n";
    qrc += "  <qresource prefix=\"/\">\n";
    for (const GeneratedAsset& asset : assets)
        qrc += QStringLiteral("    <file alias=\"%1\">%2</file>\n")
                   .arg(asset.alias, asset.file)
                   .toUtf8();
    qrc += "  </qresource>\n";
    qrc += "</RCC>\n";
    return qrc;
}

// Stops at the first failure with `error` set, leaving the files written so far in place; on
// success `error` is untouched. The resource list comes last, so a failed asset leaves an earlier
// list as it was.
bool writeAssets(const std::vector<GeneratedAsset>& assets, const QString& resDir, QString& error) {
    const QDir dir(resDir);
    for (const GeneratedAsset& asset : assets) {
        const QString path = dir.filePath(asset.file);
        // mkpath creates missing parents too and succeeds if the folder already exists.
        if (!QDir().mkpath(QFileInfo(path).absolutePath())) {
            error = QStringLiteral("cannot create the folder of %1").arg(path);
            return false;
        }
        bool written = false;
        // A null image means a sound, so every picture must arrive here non-null.
        if (asset.image.isNull()) {
            QFile file(path);
            // write() returns -1 on an error or the count it accepted, so comparing with the full
            // size catches both a failure and a short write.
            written =
                file.open(QIODevice::WriteOnly) && file.write(asset.bytes) == asset.bytes.size();
        } else {
            written = asset.image.save(path, "PNG");
        }
        if (!written) {
            error = QStringLiteral("cannot write %1").arg(path);
            return false;
        }
    }
    // Placed in `resDir` itself, since the file paths in the list are relative to the list's own
    // folder.
    QFile qrc(dir.filePath(QStringLiteral("quillfen.qrc")));
    const QByteArray list = resourceList(assets);
    if (!qrc.open(QIODevice::WriteOnly) || qrc.write(list) != list.size()) {
        error = QStringLiteral("cannot write %1").arg(qrc.fileName());
        return false;
    }
    return true;
}

}  // namespace assetgen
