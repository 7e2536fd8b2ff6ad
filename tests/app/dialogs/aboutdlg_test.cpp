// The About box: its caption, controls and their places, and how the window menu reaches it.
#include "app/dialogs/aboutdlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "dialogtestsupport.h"
#include "modalresponder.h"
#include "platform/resources/resources.h"

namespace {

QLabel* TextLabel(const CAboutDlg& about) {
    for (QLabel* label : about.findChildren<QLabel*>()) {
        if (label->pixmap().isNull()) return label;
    }
    return nullptr;
}

QLabel* IconLabel(const CAboutDlg& about) {
    for (QLabel* label : about.findChildren<QLabel*>()) {
        if (!label->pixmap().isNull()) return label;
    }
    return nullptr;
}

TEST(AboutDlg, IsACaptionedFixedSizeDialogInTheNinePointFace) {
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("关于 Quillfen"));
    EXPECT_TRUE(about.windowFlags() & Qt::WindowTitleHint);
    EXPECT_TRUE(about.windowFlags() & Qt::WindowSystemMenuHint);
    EXPECT_FALSE(about.windowFlags() & Qt::FramelessWindowHint);
    EXPECT_FALSE(about.windowFlags() & Qt::WindowMinMaxButtonsHint);
    // 170 × 62 dialog units at 7 × 15 pixels per 4 × 8 units.
    EXPECT_EQ(about.size(), QSize(297, 116));
    EXPECT_EQ(about.minimumSize(), about.maximumSize());
    EXPECT_EQ(QFontInfo(about.font()).family(), QStringLiteral("WenQuanYi Micro Hei"));
    EXPECT_EQ(about.font().pixelSize(), 12);
}

TEST(AboutDlg, ShowsTheIconTheNameAndOkWhereTheTemplatePutsThem) {
    CAboutDlg about;
    const QLabel* icon = IconLabel(about);
    ASSERT_TRUE(icon);
    EXPECT_EQ(icon->geometry(), QRect(24, 26, 32, 32));
    const QImage expected =
        platform::LoadIconResource(128).pixmap(32, 32).toImage().convertToFormat(
            QImage::Format_ARGB32);
    EXPECT_EQ(icon->pixmap().toImage().convertToFormat(QImage::Format_ARGB32), expected);

    const QLabel* text = TextLabel(about);
    ASSERT_TRUE(text);
    EXPECT_EQ(text->text(), QStringLiteral("Quillfen，1.0 版"));
    EXPECT_EQ(text->textFormat(), Qt::PlainText);
    EXPECT_EQ(text->geometry(), QRect(73, 26, 199, 15));
    EXPECT_TRUE(FaceDrawsEveryCharacter(text->font(), text->text()));
    EXPECT_TRUE(TextFits(*text, text->text()));

    auto* ok = qobject_cast<QPushButton*>(about.GetDlgItem(platform::IDOK));
    ASSERT_TRUE(ok);
    EXPECT_EQ(ok->text(), QStringLiteral("确定"));
    EXPECT_TRUE(ok->isDefault());
    EXPECT_EQ(ok->geometry(), QRect(197, 76, 87, 26));
    EXPECT_TRUE(FaceDrawsEveryCharacter(ok->font(), ok->text()));
    EXPECT_TRUE(TextFits(*ok, ok->text()));

    // OK is the only control that takes the focus.
    EXPECT_EQ(icon->focusPolicy(), Qt::NoFocus);
    EXPECT_EQ(text->focusPolicy(), Qt::NoFocus);
}

TEST(AboutDlg, EndsWithOkByTheButtonByEnterAndWithCancelByEscape) {
    struct Case {
        const char* how;
        std::function<void(QDialog&)> answer;
        int expected;
    };
    const Case cases[] = {
        {"OK clicked",
         [](QDialog& d) {
             static_cast<CAboutDlg&>(d).GetDlgItem(platform::IDOK)->setFocus();
             QTest::mouseClick(static_cast<CAboutDlg&>(d).GetDlgItem(platform::IDOK),
                               Qt::LeftButton);
         },
         platform::IDOK},
        {"Enter", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Return); }, platform::IDOK},
        {"Escape", [](QDialog& d) { QTest::keyClick(&d, Qt::Key_Escape); }, platform::IDCANCEL},
        {"closed", [](QDialog& d) { d.close(); }, platform::IDCANCEL},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        CAboutDlg about;
        CModalResponder responder(c.answer);
        EXPECT_EQ(about.DoModal(), c.expected);
        EXPECT_EQ(responder.m_nAnswered, 1);
        // The dialog manager's first tab stop, OK, has the focus once the box is up.
        EXPECT_EQ(responder.m_focus, about.GetDlgItem(platform::IDOK));
    }
}

// Only the About command opens the box; the low four bits belong to the system and are ignored.
// Every other window-menu command is left to the window.
TEST(AboutDlg, TheWindowMenuRoutesOnlyTheAboutCommandToTheBox) {
    struct Case {
        unsigned id;
        bool about;
    };
    constexpr Case cases[] = {
        {0x0010, true},  {0x0013, true},  {0x001F, true},  {0x0020, false},
        {0x0000, false}, {0xF020, false}, {0xF060, false}, {0xF010, false},
    };
    QWidget owner;
    owner.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        bool sawAbout = false;
        CModalResponder responder([&](QDialog& d) {
            sawAbout = dynamic_cast<CAboutDlg*>(&d) != nullptr;
            d.done(platform::IDOK);
        });
        EXPECT_EQ(RouteAboutCommand(&owner, c.id), c.about);
        if (c.about) {
            EXPECT_EQ(responder.m_nAnswered, 1);
            EXPECT_TRUE(sawAbout);
            EXPECT_EQ(responder.m_caption, QStringLiteral("关于 Quillfen"));
            EXPECT_EQ(responder.m_parent, &owner);
            EXPECT_TRUE(responder.m_bWindowModal);
        } else {
            QApplication::processEvents();
            EXPECT_EQ(responder.m_nAnswered, 0);
        }
        EXPECT_TRUE(owner.findChildren<CAboutDlg*>().isEmpty()) << "the box outlived its run";
    }
}

}  // namespace
