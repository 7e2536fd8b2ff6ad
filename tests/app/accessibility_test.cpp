// What assistive technology reads from the main window, through Qt's accessibility interfaces:
// the window, the board and the four image buttons have names and descriptions, the buttons
// have tooltips and can be pressed that way, and the board's stand-in changes nothing else.
#include "app/accessibility.h"

#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QImage>
#include <QTest>
#include <string>

#include "dialogfixture.h"

namespace {

using Accessibility = DialogFixture;

// The interface among the window's accessible children that stands for `object`.
QAccessibleInterface* ChildFor(QAccessibleInterface* window, QObject* object) {
    for (int i = 0; i < window->childCount(); ++i) {
        QAccessibleInterface* child = window->child(i);
        if (child && child->object() == object) return child;
    }
    return nullptr;
}

QWidget* Board(CQuillfenDlg& dlg) {
    return dlg.findChild<QWidget*>(QLatin1String(BOARD_ACCESSIBLE_OBJECT_NAME),
                                   Qt::FindDirectChildrenOnly);
}

TEST_F(Accessibility, WindowHasANameAndADescription) {
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(dlg.get());
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->text(QAccessible::Name), QStringLiteral("Quillfen"));
    EXPECT_TRUE(window->text(QAccessible::Description).contains(QStringLiteral("五子棋")));
    // Where the window menu is, since nothing on the window shows it.
    EXPECT_TRUE(window->text(QAccessible::Description).contains(QStringLiteral("右键")));
}

struct ButtonCase {
    const char* label;  // names the test case
    CBitmapRgnButton CQuillfenDlg::*button;
    const char* name;
    const char* tellsWhatItDoes;  // a phrase its description must hold
};

class AccessibleButton : public DialogFixture, public ::testing::WithParamInterface<ButtonCase> {};

TEST_P(AccessibleButton, HasItsCaptionAsNameADescriptionAndTheSameTooltip) {
    const ButtonCase& c = GetParam();
    CBitmapRgnButton& button = (*dlg).*c.button;
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(dlg.get());
    QAccessibleInterface* iface = ChildFor(window, &button);
    ASSERT_NE(iface, nullptr) << "the button is not among the window's accessible children";
    EXPECT_EQ(iface->role(), QAccessible::Button);
    EXPECT_EQ(iface->text(QAccessible::Name), QString::fromUtf8(c.name));
    const QString description = iface->text(QAccessible::Description);
    EXPECT_TRUE(description.contains(QString::fromUtf8(c.tellsWhatItDoes)))
        << description.toStdString();
    EXPECT_EQ(button.toolTip(), description);
    EXPECT_FALSE(iface->state().invisible);
}

INSTANTIATE_TEST_SUITE_P(
    FourButtons, AccessibleButton,
    ::testing::Values(ButtonCase{"Start", &CQuillfenDlg::m_btnStart, "开始", "新的一局"},
                      ButtonCase{"Undo", &CQuillfenDlg::m_btnUndo, "悔棋", "收回你的上一步"},
                      ButtonCase{"Setting", &CQuillfenDlg::m_btnSetting, "设置", "设置对话框"},
                      ButtonCase{"Exit", &CQuillfenDlg::m_btnExit, "退出", "Esc"}),
    [](const ::testing::TestParamInfo<ButtonCase>& param) {
        return std::string(param.param.label);
    });

TEST_F(Accessibility, PressingStartThroughItsInterfaceStartsAGame) {
    QAccessibleInterface* start = QAccessible::queryAccessibleInterface(&dlg->m_btnStart);
    ASSERT_NE(start, nullptr);
    QAccessibleActionInterface* actions = start->actionInterface();
    ASSERT_NE(actions, nullptr);
    ASSERT_TRUE(actions->actionNames().contains(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    // The press is animated, as a click is shown, and lands once its timer has run.
    EXPECT_TRUE(QTest::qWaitFor([this] { return dlg->m_bPlaying; }, 5000));
}

TEST_F(Accessibility, BoardIsAChildWithANameADescriptionAndTheBoardsPlace) {
    QWidget* board = Board(*dlg);
    ASSERT_NE(board, nullptr);
    QAccessibleInterface* window = QAccessible::queryAccessibleInterface(dlg.get());
    QAccessibleInterface* iface = ChildFor(window, board);
    ASSERT_NE(iface, nullptr) << "the board is not among the window's accessible children";
    EXPECT_EQ(iface->text(QAccessible::Name), QStringLiteral("棋盘"));
    EXPECT_TRUE(iface->text(QAccessible::Description).contains(QStringLiteral("15 × 15")));
    EXPECT_FALSE(iface->state().invisible);
    EXPECT_FALSE(iface->state().focusable);
    // Its rectangle holds the cell square of every intersection, corners included.
    for (const QPoint corner :
         {QPoint(10, 10), QPoint(609, 10), QPoint(10, 609), QPoint(609, 609)}) {
        EXPECT_TRUE(iface->rect().contains(dlg->mapToGlobal(corner)))
            << corner.x() << "," << corner.y();
    }
    EXPECT_FALSE(iface->rect().intersects(
        QRect(dlg->m_btnExit.mapToGlobal(QPoint(0, 0)), dlg->m_btnExit.size())));
}

TEST_F(Accessibility, BoardStandInLetsClicksThroughAndPaintsNothing) {
    QWidget* board = Board(*dlg);
    ASSERT_NE(board, nullptr);
    // Clicks on the board reach the window, which places the stones.
    EXPECT_EQ(dlg->childAt(30 + 40 * 7, 30 + 40 * 7), nullptr);
    EXPECT_EQ(board->focusPolicy(), Qt::NoFocus);

    Start();
    ClickCell(7, 7);
    Tick(2);
    const QImage with = dlg->grab().toImage();
    board->hide();
    const QImage without = dlg->grab().toImage();
    board->show();
    EXPECT_EQ(with, without);
}

}  // namespace
