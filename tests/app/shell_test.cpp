// The window itself: its shape, the buttons, the exit question, the keys, the system menu and
// dragging from any point.
#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QTimer>

#include "dialogfixture.h"
#include "platform/resources/resources.h"

namespace {

using Shell = DialogFixture;

TEST_F(Shell, WindowIsFramelessCentredAndAsLargeAsTheBackground) {
    EXPECT_EQ(dlg->size(), QSize(860, 630));
    EXPECT_TRUE(dlg->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(dlg->windowFlags() & Qt::WindowType_Mask, Qt::Window);  // keeps its taskbar entry
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_LE(std::abs(dlg->geometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(dlg->geometry().center().y() - screen.center().y()), 1);
}

TEST_F(Shell, ButtonsSitAtTheirPlacesInTabOrder) {
    struct Place {
        CBitmapButton* button;
        QPoint topLeft;
    };
    const Place places[] = {{&dlg->m_btnExit, {751, 309}},
                            {&dlg->m_btnUndo, {749, 251}},
                            {&dlg->m_btnStart, {749, 199}},
                            {&dlg->m_btnSetting, {749, 139}}};
    QWidget* previous = dlg.get();
    for (const Place& place : places) {
        EXPECT_EQ(place.button->geometry(), QRect(place.topLeft, QSize(55, 31)));
        QWidget* next = previous->nextInFocusChain();
        while (!(next->focusPolicy() & Qt::TabFocus)) next = next->nextInFocusChain();
        EXPECT_EQ(next, place.button);
        previous = place.button;
    }
}

// Disabled, each button shows its greyed face; the exit button has none and shows its normal one.
TEST_F(Shell, DisabledButtonsShowTheirDisabledFaces) {
    struct Face {
        CBitmapButton* button;
        int picture;
    };
    const Face faces[] = {{&dlg->m_btnExit, 132},
                          {&dlg->m_btnUndo, 135},
                          {&dlg->m_btnStart, 139},
                          {&dlg->m_btnSetting, 184}};
    for (const Face& face : faces) {
        face.button->setEnabled(false);
        const QImage shown = face.button->grab().toImage().convertToFormat(QImage::Format_RGB32);
        EXPECT_EQ(shown,
                  platform::LoadBitmapResource(face.picture).convertToFormat(QImage::Format_RGB32))
            << face.picture;
    }
}

TEST_F(Shell, OpeningPlaysItsSound) {
    sound->Clear();
    CQuillfenDlg second;
    second.OnInitDialog();
    EXPECT_EQ(Sounds(), std::vector<int>{4});
    EXPECT_TRUE(second.isVisible());
}

TEST_F(Shell, AnsweringNoToTheExitQuestionChangesNothing) {
    Start();
    ClickCell(7, 7);
    const auto board = dlg->m_board;
    sound->Clear();
    answer = platform::IDNO;
    ClickButton(dlg->m_btnExit);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("退出吗？"));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Tessaroll"));
    EXPECT_EQ(boxes[0].type, platform::MB_YESNO);
    EXPECT_TRUE(dlg->isVisible());
    EXPECT_TRUE(dlg->IsTimerRunning(TIMER_TICK));
    EXPECT_EQ(dlg->m_board, board);
    EXPECT_TRUE(Sounds().empty());
}

TEST_F(Shell, AnsweringYesSaysGoodbyeAndEndsTheDialog) {
    Start();
    sound->Clear();
    answer = platform::IDYES;
    ClickButton(dlg->m_btnExit);
    EXPECT_EQ(Sounds(), std::vector<int>{162});
    EXPECT_FALSE(dlg->IsTimerRunning(TIMER_TICK));
    EXPECT_FALSE(dlg->isVisible());
    EXPECT_EQ(dlg->result(), QDialog::Accepted);
}

TEST_F(Shell, ModalRunFocusesExitSoEnterAsksAndEscapeEndsAtOnce) {
    answer = platform::IDNO;
    CQuillfenDlg modal;
    QWidget* focused = nullptr;
    QTimer::singleShot(0, &modal, [&] {
        focused = modal.focusWidget();
        QTest::keyClick(&modal, Qt::Key_Return);
        QTest::keyClick(&modal, Qt::Key_Escape);
    });
    sound->Clear();
    const int result = modal.DoModal();
    EXPECT_EQ(focused, &modal.m_btnExit);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("退出吗？"));
    EXPECT_EQ(result, QDialog::Rejected);
    EXPECT_EQ(Sounds(), std::vector<int>{4});  // the opening sound, and no closing one
}

// Enter is the dialog's OK command wherever the focus is: the exit question, never the end of
// the dialog without asking, and never the settings dialog by accident.
TEST_F(Shell, EnterWithoutAFocusedButtonAsksTheExitQuestion) {
    answer = platform::IDNO;
    dlg->setFocus();
    QTest::keyClick(dlg.get(), Qt::Key_Return);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("退出吗？"));
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(Shell, StartingAGameLeavesTheFocusWhereEnterStillAsksTheExitQuestion) {
    answer = platform::IDNO;
    dlg->m_btnStart.setFocus();
    Start();
    ASSERT_FALSE(dlg->m_btnStart.isEnabled());
    EXPECT_EQ(dlg->focusWidget(), &dlg->m_btnExit);
    QTest::keyClick(dlg->focusWidget(), Qt::Key_Return);
    QTest::keyClick(dlg->focusWidget(), Qt::Key_Space);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("退出吗？"));
    EXPECT_EQ(boxes[1].text, QStringLiteral("退出吗？"));
    EXPECT_TRUE(dlg->m_bPlaying);
}

TEST_F(Shell, AltSpaceOpensTheWindowMenuEvenOverTheFocusedExitButton) {
    dlg->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(dlg.get()));
    dlg->m_btnExit.setFocus();
    QTest::keyClick(&dlg->m_btnExit, Qt::Key_Space, Qt::AltModifier);
    EXPECT_TRUE(boxes.empty());
    EXPECT_TRUE(dlg->GetSystemMenu()->isVisible());
    dlg->GetSystemMenu()->hide();
}

TEST_F(Shell, SystemMenuEndsWithTheAboutItem) {
    const QList<QAction*> actions = dlg->GetSystemMenu()->actions();
    ASSERT_GE(actions.size(), 2);
    EXPECT_TRUE(actions[actions.size() - 2]->isSeparator());
    EXPECT_EQ(actions.back()->text(), QStringLiteral("关于 Quillfen(&A)..."));
    EXPECT_EQ(actions.back()->data().toUInt(), IDM_ABOUTBOX);
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(Shell, LeftButtonDragsTheWindowFromAnyPoint) {
    for (const QPoint grip : {QPoint(700, 500), QPoint(310, 310)}) {
        const QPoint start = dlg->pos();
        const QPoint global = dlg->mapToGlobal(grip);
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(grip), QPointF(global), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dlg.get(), &press);
        QCoreApplication::processEvents();  // the drag starts once the click handler is done
        const QPoint moved = global + QPoint(25, -15);
        QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(25, -15)), QPointF(moved),
                         Qt::NoButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(dlg.get(), &move);
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(grip), QPointF(moved),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(dlg.get(), &release);
        EXPECT_EQ(dlg->pos(), start + QPoint(25, -15));
    }
}

TEST_F(Shell, MovingWithoutTheButtonDoesNotDrag) {
    const QPoint start = dlg->pos();
    QTest::mouseClick(dlg.get(), Qt::LeftButton, Qt::NoModifier, QPoint(700, 500));
    QCoreApplication::processEvents();
    QMouseEvent move(QEvent::MouseMove, QPointF(710, 510),
                     QPointF(dlg->mapToGlobal(QPoint(710, 510))), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(dlg.get(), &move);
    EXPECT_EQ(dlg->pos(), start);
}

}  // namespace
