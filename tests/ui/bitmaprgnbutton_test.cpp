// The image push-button: which picture each state shows, hover tracking driven by real pointer
// moves, the hand cursor, and sizing to the pictures.
#include "ui/bitmaprgnbutton.h"

#include <gtest/gtest.h>

#include <QMouseEvent>
#include <QTest>
#include <QWidget>
#include <memory>

#include "platform/resources/resources.h"

namespace {

// The pictures of one button, in LoadBitmaps order: normal, pressed, hover, disabled.
struct ButtonFaces {
    const char* name;
    int normal, pressed, hover, disabled;
};

constexpr ButtonFaces BUTTONS[] = {
    {"exit", 132, 134, 133, 132},
    {"settings", 181, 183, 182, 184},
    {"start", 140, 142, 141, 139},
    {"undo", 136, 138, 137, 135},
};

QImage Opaque(const QImage& image) {
    return image.convertToFormat(QImage::Format_RGB32);
}

QImage Face(int id) {
    return Opaque(platform::LoadBitmapResource(id));
}

// A window standing in for the main window, counting the pointer moves that reach it.
class CMoveCountingWindow : public QWidget {
public:
    CMoveCountingWindow() { setMouseTracking(true); }
    int m_nMoves = 0;

protected:
    void mouseMoveEvent(QMouseEvent*) override { ++m_nMoves; }
};

class BitmapRgnButtonTest : public ::testing::Test {
protected:
    void SetUp() override {
        m_window.resize(200, 120);
        m_window.setCursor(Qt::CrossCursor);
        m_button = new CBitmapRgnButton(&m_window);
        // The size the template gives the control, until the pictures size it.
        m_button->setGeometry(40, 30, 94, 39);
        m_window.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&m_window));
    }

    void Load(const ButtonFaces& b) {
        m_button->LoadBitmaps(b.normal, b.pressed, b.hover, b.disabled);
        m_button->SizeToContent();
    }

    QImage Shown() const { return Opaque(m_button->grab().toImage()); }

    bool WaitForHover() const {
        return QTest::qWaitFor([this] { return m_button->m_bHover; }, 5000);
    }

    CMoveCountingWindow m_window;
    CBitmapRgnButton* m_button = nullptr;
};

TEST_F(BitmapRgnButtonTest, SizesItselfToItsPicturesWithoutMoving) {
    for (const ButtonFaces& b : BUTTONS) {
        SCOPED_TRACE(b.name);
        Load(b);
        EXPECT_EQ(m_button->geometry(), QRect(40, 30, 55, 31));
    }
}

// First match wins: pressed, then disabled, then hover, else normal. Keyboard focus has no
// picture of its own.
TEST_F(BitmapRgnButtonTest, ShowsThePictureOfItsState) {
    enum Expect { NORMAL, PRESSED, HOVER, DISABLED };
    struct Case {
        const char* what;
        bool down, disabled, hover, focus;
        Expect expect;
    };
    const Case cases[] = {
        {"idle", false, false, false, false, NORMAL},
        {"hovered", false, false, true, false, HOVER},
        {"pressed", true, false, false, false, PRESSED},
        {"pressed while hovered", true, false, true, false, PRESSED},
        {"disabled", false, true, false, false, DISABLED},
        {"disabled while still hovered", false, true, true, false, DISABLED},
        {"pressed and disabled", true, true, true, false, PRESSED},
        {"focused", false, false, false, true, NORMAL},
        {"focused and hovered", false, false, true, true, HOVER},
    };
    for (const ButtonFaces& b : BUTTONS) {
        Load(b);
        const QImage faces[] = {Face(b.normal), Face(b.pressed), Face(b.hover), Face(b.disabled)};
        ASSERT_NE(faces[NORMAL], faces[PRESSED]) << b.name;
        ASSERT_NE(faces[NORMAL], faces[HOVER]) << b.name;
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(b.name) + ", " + c.what);
            m_button->setEnabled(!c.disabled);
            m_button->setDown(c.down);
            m_button->m_bHover = c.hover;
            if (c.focus) {
                m_window.activateWindow();
                m_button->setFocus();
                ASSERT_TRUE(m_button->hasFocus());
            } else {
                m_button->clearFocus();
            }
            EXPECT_EQ(Shown(), faces[c.expect]);
        }
        m_button->setEnabled(true);
        m_button->setDown(false);
        m_button->m_bHover = false;
    }
}

TEST_F(BitmapRgnButtonTest, WithoutAHoverPictureDrawsNothing) {
    m_window.setAutoFillBackground(true);
    m_window.setPalette(QPalette(Qt::magenta));
    m_button->LoadBitmaps(132, 134, 0, 132);
    m_button->SizeToContent();
    const QImage shown = Shown();
    for (const QPoint p : {QPoint(0, 0), QPoint(27, 15), QPoint(54, 30)}) {
        EXPECT_NE(shown.pixel(p), Face(132).pixel(p));
    }
}

TEST_F(BitmapRgnButtonTest, HoversAfterRestingAndReturnsToNormalOnLeaving) {
    Load(BUTTONS[2]);
    EXPECT_FALSE(m_button->m_bTracking);

    QTest::mouseMove(&m_window, QPoint(60, 40));
    EXPECT_TRUE(m_button->m_bTracking);
    ASSERT_TRUE(WaitForHover());
    EXPECT_EQ(Shown(), Face(141));

    // Moving on over the button keeps the hover picture.
    QTest::mouseMove(&m_window, QPoint(70, 45));
    EXPECT_TRUE(m_button->m_bHover);

    QTest::mouseMove(&m_window, QPoint(150, 100));
    EXPECT_FALSE(m_button->m_bHover);
    EXPECT_FALSE(m_button->m_bTracking);
    EXPECT_EQ(Shown(), Face(140));

    // The first move after a leave arms tracking again.
    QTest::mouseMove(&m_window, QPoint(50, 50));
    EXPECT_TRUE(m_button->m_bTracking);
    ASSERT_TRUE(WaitForHover());
    EXPECT_EQ(Shown(), Face(141));
}

TEST_F(BitmapRgnButtonTest, PointerMovesOverTheButtonStayWithTheButton) {
    Load(BUTTONS[0]);
    QTest::mouseMove(&m_window, QPoint(10, 10));
    const int before = m_window.m_nMoves;
    ASSERT_GT(before, 0);
    QTest::mouseMove(&m_window, QPoint(60, 40));
    QTest::mouseMove(&m_window, QPoint(61, 41));
    EXPECT_EQ(m_window.m_nMoves, before);
    EXPECT_TRUE(m_button->m_bTracking);
}

TEST_F(BitmapRgnButtonTest, ShowsTheHandCursorWhateverTheWindowShows) {
    for (const ButtonFaces& b : BUTTONS) {
        SCOPED_TRACE(b.name);
        CBitmapRgnButton button(&m_window);
        button.LoadBitmaps(b.normal, b.pressed, b.hover, b.disabled);
        EXPECT_TRUE(button.testAttribute(Qt::WA_SetCursor));
        EXPECT_EQ(button.cursor().shape(), Qt::PointingHandCursor);
    }
}

}  // namespace
