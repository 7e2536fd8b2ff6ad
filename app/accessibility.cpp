#include "accessibility.h"

#include <QCoreApplication>
#include <QWidget>

#include "quillfendlg.h"

namespace {

struct ButtonText {
    CBitmapRgnButton CQuillfenDlg::*button;
    const char* name;         // the caption its pictures show
    const char* description;  // what pressing it does; also its tooltip
};

// Written in the program's own Chinese and translated where they are used, like every text
// of the window.
constexpr ButtonText BUTTON_TEXTS[] = {
    {&CQuillfenDlg::m_btnStart, QT_TRANSLATE_NOOP("CQuillfenDlg", "开始"),
     QT_TRANSLATE_NOOP("CQuillfenDlg", "开始新的一局：你执黑先行，电脑立即应手")},
    {&CQuillfenDlg::m_btnUndo, QT_TRANSLATE_NOOP("CQuillfenDlg", "悔棋"),
     QT_TRANSLATE_NOOP("CQuillfenDlg", "收回你的上一步和电脑的应手；对局结束后悔棋可继续对局")},
    {&CQuillfenDlg::m_btnSetting, QT_TRANSLATE_NOOP("CQuillfenDlg", "设置"),
     QT_TRANSLATE_NOOP("CQuillfenDlg", "打开设置对话框；其中的选择不改变对局")},
    {&CQuillfenDlg::m_btnExit, QT_TRANSLATE_NOOP("CQuillfenDlg", "退出"),
     QT_TRANSLATE_NOOP("CQuillfenDlg", "询问后退出游戏；按 Esc 键立即退出")},
};

constexpr const char* WINDOW_DESCRIPTION = QT_TRANSLATE_NOOP(
    "CQuillfenDlg",
    "五子棋：你执黑先行，电脑执白立即应手，先连成五子者胜。右键单击窗口打开窗口菜单（关于）。");
constexpr const char* BOARD_NAME = QT_TRANSLATE_NOOP("CQuillfenDlg", "棋盘");
constexpr const char* BOARD_DESCRIPTION = QT_TRANSLATE_NOOP(
    "CQuillfenDlg", "15 × 15 的棋盘：按“开始”后，单击空的交叉点落下黑子，电脑随即落下白子。");

QString Translated(const char* text) {
    return QCoreApplication::translate("CQuillfenDlg", text);
}

}  // namespace

void DescribeForAssistiveTechnology(CQuillfenDlg& dlg) {
    dlg.setAccessibleName(dlg.windowTitle());
    dlg.setAccessibleDescription(Translated(WINDOW_DESCRIPTION));

    for (const ButtonText& text : BUTTON_TEXTS) {
        CBitmapRgnButton& button = dlg.*text.button;
        button.setAccessibleName(Translated(text.name));
        button.setAccessibleDescription(Translated(text.description));
        button.setToolTip(Translated(text.description));
    }

    // The board is painted by the window itself, so assistive technology would see no object
    // for it. This child gives it one: it covers the cell squares of all intersections, paints
    // nothing, takes no focus and lets every mouse event through to the window, so the game
    // and its pictures stay exactly as they are.
    auto* board = new QWidget(&dlg);
    board->setObjectName(QLatin1String(BOARD_ACCESSIBLE_OBJECT_NAME));
    board->setAttribute(Qt::WA_TransparentForMouseEvents);
    board->setAttribute(Qt::WA_NoSystemBackground);
    board->setFocusPolicy(Qt::NoFocus);
    board->setGeometry(dlg.m_nBoardLeft - dlg.m_nCellWidth / 2,
                       dlg.m_nBoardTop - dlg.m_nCellHeight / 2, BOARD_SIZE * dlg.m_nCellWidth,
                       BOARD_SIZE * dlg.m_nCellHeight);
    board->setAccessibleName(Translated(BOARD_NAME));
    board->setAccessibleDescription(Translated(BOARD_DESCRIPTION));
    board->lower();  // beneath the buttons, should the two ever meet
    board->show();
}
