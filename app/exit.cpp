// Leaving the program, the window's system menu and the settings button.
#include <QCoreApplication>

#include "app/dialogs/aboutdlg.h"
#include "app/dialogs/settingdlg.h"
#include "platform/window/messagebox.h"
#include "platform/sound/soundservice.h"
#include "quillfendlg.h"

namespace {
constexpr int CLOSE_ANIMATION_MS = 1800;
}

void CQuillfenDlg::OnExitClicked() {
    const int answer =
        platform::MessageBox(this, QCoreApplication::translate("CQuillfenDlg", "退出吗？"),
                             QStringLiteral("Tessaroll"), platform::MB_YESNO);
    if (answer != platform::IDYES) return;  // the game, if any, goes on untouched
    platform::PlaySound(162, platform::SND_RESOURCE | platform::SND_ASYNC);
    KillTimer(TIMER_TICK);
    AnimateWindow(CLOSE_ANIMATION_MS, AW_HIDE | AW_CENTER);
    CDialog::OnOK();
}

void CQuillfenDlg::OnSettingClicked() {
    RunSettingDialog(this);
}

void CQuillfenDlg::OnSysCommand(unsigned id) {
    if (!RouteAboutCommand(this, id)) CDialog::OnSysCommand(id);
}
