#include "accessibility.h"

#include <QWidget>

#include "quillfendlg.h"

namespace {

struct ButtonText {
    CBitmapRgnButton CQuillfenDlg::*button;
    const char* name;         // the caption its pictures show
    const char* description;  // what pressing it does; also its tooltip
};

// The window speaks Chinese, so its descriptions do too.
constexpr ButtonText BUTTON_TEXTS[] = {
    {&CQuillfenDlg::m_btnStart, "开始", "开始新的一局：你执黑先行，电脑立即应手"},
    {&CQuillfenDlg::m_btnUndo, "悔棋", "收回你的上一步和电脑的应手；对局结束后悔棋可继续对局"},
    {&CQuillfenDlg::m_btnSetting, "设置", "打开设置对话框；其中的选择不改变对局"},
    {&CQuillfenDlg::m_btnExit, "退出", "询问后退出游戏；按 Esc 键立即退出"},
};

constexpr char WINDOW_DESCRIPTION[] =
    "五子棋：你执黑先行，电脑执白立即应手，先连成五子者胜。右键单击窗口打开窗口菜单（关于）。";
constexpr char BOARD_NAME[] = "棋盘";
constexpr char BOARD_DESCRIPTION[] =
    "15 × 15 的棋盘：按“开始”后，单击空的交叉点落下黑子，电脑随即落下白子。";

}  // namespace

void DescribeForAssistiveTechnology(CQuillfenDlg& dlg) {
    dlg.setAccessibleName(dlg.windowTitle());
    dlg.setAccessibleDescription(QString::fromUtf8(WINDOW_DESCRIPTION));

    for (const ButtonText& text : BUTTON_TEXTS) {
        CBitmapRgnButton& button = dlg.*text.button;
        button.setAccessibleName(QString::fromUtf8(text.name));
        button.setAccessibleDescription(QString::fromUtf8(text.description));
        button.setToolTip(QString::fromUtf8(text.description));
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
    board->setAccessibleName(QString::fromUtf8(BOARD_NAME));
    board->setAccessibleDescription(QString::fromUtf8(BOARD_DESCRIPTION));
    board->lower();  // beneath the buttons, should the two ever meet
    board->show();
}
