// The end of a game: the jingle's worker and the message that tells the human how it went.
#include <QCoreApplication>

#include "app/quillfendlg.h"
#include "game/fiverun.h"
#include "platform/window/messagebox.h"
#include "platform/sound/soundservice.h"

unsigned CQuillfenDlg::WinSoundThreadProc(void*) {
    // Plays to its end: the winning run burns for exactly as long.
    platform::PlaySound(161, platform::SND_RESOURCE | platform::SND_NODEFAULT);
    return 0;
}

void CQuillfenDlg::ShowGameResult() {
    QString text;
    if (m_nMoveResult == MOVE_FIVE) {
        text = m_bPlayerMovedLast
                   ? QCoreApplication::translate("CQuillfenDlg", "恭喜，你赢得了游戏!")
                   : QCoreApplication::translate("CQuillfenDlg", "抱歉，你输掉了游戏，继续努力!");
    } else if (m_nMoveResult == MOVE_BOARD_FULL) {
        text = QCoreApplication::translate("CQuillfenDlg", "棋盘已满，平局!");
    } else {
        return;
    }
    platform::MessageBox(this, text, QStringLiteral("Tessaroll"), platform::MB_OK);
    m_btnStart.setEnabled(true);
    m_bPlaying = false;
    OnSetCursor();  // the stone pointer goes with the game
    // No tick runs any more: the last flames and the hover marker would stay frozen on the
    // board, and after a draw the marker would still be on the computer's earlier stone.
    RedrawNow();
}
