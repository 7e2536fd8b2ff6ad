// The settings dialog: caption, controls with their identifiers, texts and places, the two
// independent sets of radio buttons, the defaults on every opening, and that closing it keeps
// nothing.
#include "app/dialogs/settingdlg.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFontInfo>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "dialogtestsupport.h"
#include "modalresponder.h"

namespace {

// Decides which checks a control gets: the two push button kinds must differ in isDefault(), while
// a radio button is checked for its class instead.
enum class Kind { DefaultButton, Button, Radio };

// One expected control. The pixels follow from the template's units: a width of 75 is 50 units,
// since 50 × 6 / 4 = 75.
struct Control {
    int id;
    Kind kind;
    const char* text;
    QRect pixels;  // the template's dialog units at 6 × 13 pixels per 4 × 8 units
};

// The order matters: the tab test expects the focus chain to run through the controls exactly as
// listed, starting at OK.
const Control CONTROLS[] = {
    {platform::IDOK, Kind::DefaultButton, "确定", {252, 277, 75, 22}},
    {platform::IDCANCEL, Kind::Button, "取消", {337, 277, 75, 22}},
    {IDC_FIRST_HAND, Kind::Radio, "先手", {39, 56, 48, 16}},
    {IDC_SECOND_HAND, Kind::Radio, "后手", {39, 87, 48, 16}},
    {IDC_OPPONENT_KAVREL, Kind::Radio, "Kavrel-战斗力65", {220, 52, 112, 16}},
    {IDC_OPPONENT_ONDASSE, Kind::Radio, "Ondasse-战斗力70", {220, 81, 112, 16}},
    {IDC_OPPONENT_PRELWYN, Kind::Radio, "Prelwyn-战斗力85", {220, 112, 112, 16}},
    {IDC_OPPONENT_JASTIMOR, Kind::Radio, "Jastimor-战斗力95", {220, 143, 124, 16}},
    {IDC_OPPONENT_ULVETH, Kind::Radio, "Ulveth-战斗力100", {220, 173, 118, 16}},
};

// A group box has no identifier here, so it is matched by its position among the dialog's
// children.
struct Group {
    const char* title;
    QRect pixels;
};

// Must stay in the order in which findChildren() returns the boxes, because the test pairs the two
// lists by index.
const Group GROUPS[] = {
    {"先后手选择", {22, 22, 123, 102}},
    {"棋逢对手", {201, 22, 166, 182}},
};

// Checked() walks this list, so its result names the hand before the opponent; the expected
// vectors in the tests depend on that order.
constexpr int ALL_RADIOS[] = {IDC_FIRST_HAND,       IDC_SECOND_HAND,      IDC_OPPONENT_KAVREL,
                              IDC_OPPONENT_ONDASSE, IDC_OPPONENT_PRELWYN, IDC_OPPONENT_JASTIMOR,
                              IDC_OPPONENT_ULVETH};

// The radio buttons that are checked, in identifier order.
std::vector<int> Checked(const CSettingDlg& dialog) {
    std::vector<int> checked;
    for (int id : ALL_RADIOS) {
        if (dialog.IsDlgButtonChecked(id)) checked.push_back(id);
    }
    return checked;
}

// One choice from each set: the player moves first, against Kavrel.
const std::vector<int> DEFAULTS = {IDC_FIRST_HAND, IDC_OPPONENT_KAVREL};

// Sends a real press and release to the middle of the control, so the button's own handling and
// its exclusivity with the rest of its set take part, which setting the state directly would not
// show.
void Click(CSettingDlg& dialog, int id) {
    QTest::mouseClick(dialog.GetDlgItem(id), Qt::LeftButton);
}

TEST(SettingDlg, IsACaptionedFixedSizeDialogInTheEightPointFace) {
    CSettingDlg settings;
    EXPECT_EQ(settings.windowTitle(), QStringLiteral("设置"));
    EXPECT_TRUE(settings.windowFlags() & Qt::WindowTitleHint);
    EXPECT_FALSE(settings.windowFlags() & Qt::FramelessWindowHint);
    // In template units this is 282 × 192: 282 × 6 / 4 = 423 and 192 × 13 / 8 = 312.
    EXPECT_EQ(settings.size(), QSize(423, 312));
    // Equal limits are what keep the user from resizing the dialog.
    EXPECT_EQ(settings.minimumSize(), settings.maximumSize());
    // QFontInfo tells which face was really found, where the font itself would only repeat the
    // requested name; a missing face therefore fails here.
    EXPECT_EQ(QFontInfo(settings.font()).family(), QStringLiteral("WenQuanYi Micro Hei"));
    // Eight points at 96 dots per inch are 8 × 96 / 72 = 10.67 pixels, rounded to 11.
    EXPECT_EQ(settings.font().pixelSize(), 11);
    EXPECT_STREQ(settings.metaObject()->className(), "CSettingDlg");
}

TEST(SettingDlg, HoldsEveryControlWithItsIdentifierTextAndPlace) {
    CSettingDlg settings;
    for (const Control& c : CONTROLS) {
        SCOPED_TRACE(c.id);
        QWidget* widget = settings.GetDlgItem(c.id);
        ASSERT_TRUE(widget);
        auto* button = qobject_cast<QAbstractButton*>(widget);
        ASSERT_TRUE(button);
        const QString text = QString::fromUtf8(c.text);
        EXPECT_EQ(button->text(), text);
        EXPECT_EQ(widget->geometry(), c.pixels);
        EXPECT_TRUE(FaceDrawsEveryCharacter(widget->font(), text));
        EXPECT_TRUE(TextFits(*widget, text));
        if (c.kind == Kind::Radio) {
            EXPECT_TRUE(qobject_cast<QRadioButton*>(widget));
        } else {
            auto* push = qobject_cast<QPushButton*>(widget);
            ASSERT_TRUE(push);
            // Checked in both directions: OK must be the default button and Cancel must not be.
            EXPECT_EQ(push->isDefault(), c.kind == Kind::DefaultButton);
        }
    }
    const auto boxes = settings.findChildren<QGroupBox*>();
    // Has to hold before the loop, which indexes both lists with the same counter.
    ASSERT_EQ(boxes.size(), std::size(GROUPS));
    for (std::size_t i = 0; i < std::size(GROUPS); ++i) {
        SCOPED_TRACE(GROUPS[i].title);
        EXPECT_EQ(boxes[i]->title(), QString::fromUtf8(GROUPS[i].title));
        EXPECT_EQ(boxes[i]->geometry(), GROUPS[i].pixels);
        EXPECT_TRUE(FaceDrawsEveryCharacter(boxes[i]->font(), boxes[i]->title()));
        // A frame that took the focus could turn up as an extra stop in the tab order.
        EXPECT_EQ(boxes[i]->focusPolicy(), Qt::NoFocus);
    }
}

// Reads the focus chain of a dialog that is not shown. Qt can take tab focus from the unchosen
// buttons of an exclusive set once one of them gets the focus, and those would then drop out of
// the result.
TEST(SettingDlg, TabsThroughTheControlsInTemplateOrder) {
    CSettingDlg settings;
    std::vector<QWidget*> expected;
    for (const Control& c : CONTROLS) expected.push_back(settings.GetDlgItem(c.id));
    std::vector<QWidget*> chain{expected.front()};
    // The chain is a ring through the widgets of the window, including ones that Tab skips, so the
    // walk ends on returning to OK and keeps just those that accept tab focus.
    for (QWidget* w = expected.front()->nextInFocusChain(); w != expected.front();
         w = w->nextInFocusChain()) {
        if (w->focusPolicy() & Qt::TabFocus) chain.push_back(w);
    }
    EXPECT_EQ(chain, expected);
}

// A radio button only switches off the others of its own set.
TEST(SettingDlg, TheTwoSetsOfRadioButtonsAreIndependent) {
    CSettingDlg settings;
    // Nothing runs DoModal() here, so the test sets the defaults itself before it reads them.
    settings.OnInitDialog();
    settings.show();
    EXPECT_EQ(Checked(settings), DEFAULTS);
    Click(settings, IDC_SECOND_HAND);
    EXPECT_EQ(Checked(settings), (std::vector{IDC_SECOND_HAND, IDC_OPPONENT_KAVREL}));
    Click(settings, IDC_OPPONENT_JASTIMOR);
    EXPECT_EQ(Checked(settings), (std::vector{IDC_SECOND_HAND, IDC_OPPONENT_JASTIMOR}));
    Click(settings, IDC_FIRST_HAND);
    Click(settings, IDC_OPPONENT_ULVETH);
    EXPECT_EQ(Checked(settings), (std::vector{IDC_FIRST_HAND, IDC_OPPONENT_ULVETH}));
    // Clicking the chosen one keeps it chosen.
    Click(settings, IDC_OPPONENT_ULVETH);
    EXPECT_EQ(Checked(settings), (std::vector{IDC_FIRST_HAND, IDC_OPPONENT_ULVETH}));
}

// However the dialog is closed after changing both choices, the next opening shows the defaults
// again: nothing was kept.
TEST(SettingDlg, OpensWithTheDefaultsEveryTimeHoweverItWasClosed) {
    // The expected value is what DoModal() returns; Escape must give the same result as Cancel.
    struct Case {
        const char* how;
        int closeWith;  // a control to click, or 0 for Escape
        int expected;
    };
    constexpr Case cases[] = {
        {"OK", platform::IDOK, platform::IDOK},
        {"Cancel", platform::IDCANCEL, platform::IDCANCEL},
        {"Escape", 0, platform::IDCANCEL},
    };
    QWidget owner;
    owner.show();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        std::vector<int> seen;
        // Must exist before DoModal(), which blocks until the dialog closes. The lambda reads the
        // choices before changing them, so `seen` holds the state at opening.
        CModalResponder responder([&](QDialog& d) {
            auto& settings = static_cast<CSettingDlg&>(d);
            seen = Checked(settings);
            Click(settings, IDC_SECOND_HAND);
            Click(settings, IDC_OPPONENT_PRELWYN);
            if (c.closeWith) {
                Click(settings, c.closeWith);
            } else {
                QTest::keyClick(&settings, Qt::Key_Escape);
            }
        });
        CSettingDlg settings(&owner);
        EXPECT_EQ(settings.DoModal(), c.expected);
        ASSERT_EQ(responder.m_nAnswered, 1);
        EXPECT_EQ(seen, DEFAULTS);
        // The focus was noted before the answer clicked anything; afterwards it could be on a
        // radio button.
        EXPECT_EQ(responder.m_focus, settings.GetDlgItem(platform::IDOK));

        // The same object run again starts from the defaults too.
        CModalResponder again([&](QDialog& d) {
            seen = Checked(static_cast<CSettingDlg&>(d));
            d.done(platform::IDOK);
        });
        settings.DoModal();
        EXPECT_EQ(seen, DEFAULTS);
    }
}

TEST(SettingDlg, TheSettingsButtonRunsItModallyOverTheWindow) {
    QWidget owner;
    owner.show();
    // The second round would show the second hand and Ondasse if the first one, closed with OK,
    // had left its choices anywhere.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        std::vector<int> seen;
        CModalResponder responder([&](QDialog& d) {
            auto& settings = static_cast<CSettingDlg&>(d);
            seen = Checked(settings);
            Click(settings, IDC_SECOND_HAND);
            Click(settings, IDC_OPPONENT_ONDASSE);
            Click(settings, platform::IDOK);
        });
        RunSettingDialog(&owner);
        EXPECT_EQ(responder.m_nAnswered, 1);
        EXPECT_EQ(responder.m_className, QStringLiteral("CSettingDlg"));
        EXPECT_EQ(responder.m_caption, QStringLiteral("设置"));
        EXPECT_EQ(responder.m_parent, &owner);
        // Despite the member's name this is isModal(), which is true for window and application
        // modality alike.
        EXPECT_TRUE(responder.m_bWindowModal);
        EXPECT_EQ(seen, DEFAULTS);
        // The dialog is a child of the owner while it runs, so an empty list shows that it was
        // destroyed before the call returned rather than piling up until the window closes.
        EXPECT_TRUE(owner.findChildren<CSettingDlg*>().isEmpty());
    }
}

}  // namespace
