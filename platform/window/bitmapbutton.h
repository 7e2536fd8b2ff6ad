// The platform's bitmap push-button: four pictures (normal, pressed, focused, disabled) loaded
// from bitmap resources by number, one of which is painted according to the button's state.
//
// Painting goes through the virtual DrawItem with the owner-draw state bits, so a button class
// of the game can draw its faces its own way by overriding that one function.
#pragma once

#include <QAbstractButton>
#include <QImage>

inline constexpr unsigned ODS_SELECTED = 0x0001;
inline constexpr unsigned ODS_DISABLED = 0x0004;
inline constexpr unsigned ODS_FOCUS = 0x0010;

class CBitmapButton : public QAbstractButton {
public:
    explicit CBitmapButton(QWidget* parent = nullptr);

    // Replaces the pictures by bitmap resources; 0 leaves a picture empty. False when the normal
    // picture could not be loaded.
    bool LoadBitmaps(int normal, int selected = 0, int focus = 0, int disabled = 0);
    // Resizes the button to its normal picture, without moving it.
    void SizeToContent();

    QSize sizeHint() const override;

    QImage m_bitmap;
    QImage m_bitmapSel;
    QImage m_bitmapFocus;
    QImage m_bitmapDisabled;

    // `face` (one of the four above) as drawn for this button's screen: on a dense screen the
    // resource it came from at that density, else `face` itself.
    QImage DenseFace(const QImage& face) const;

private:
    // The resource numbers of the four faces, in member order (0: none).
    int m_faceIds[4] = {0, 0, 0, 0};

protected:
    // Paints the face for the owner-draw state bits `itemState` (ODS_…).
    virtual void DrawItem(QPainter& dc, unsigned itemState);
    void paintEvent(QPaintEvent* event) override;
};
