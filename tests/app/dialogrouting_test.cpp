// The main window's ways into its two small dialogs: the window menu's About item and the
// settings button; and that nothing chosen in the settings changes the game.
#include <QTest>
#include <vector>

#include "app/dialogs/settingdlg.h"
#include "dialogfixture.h"
#include "dialogs/modalresponder.h"

namespace {

using DialogRouting = DialogFixture;

TEST_F(DialogRouting, AboutItemOpensTheAboutBox) {
    CModalResponder responder([](QDialog& d) { d.done(platform::IDOK); });
    const QList<QAction*> actions = dlg->GetSystemMenu()->actions();
    actions.back()->trigger();
    EXPECT_EQ(responder.m_nAnswered, 1);
    EXPECT_EQ(responder.m_caption, QStringLiteral("关于 Quillfen"));
    EXPECT_TRUE(dlg->isVisible());
}

TEST_F(DialogRouting, OtherSystemCommandsOpenNoBox) {
    CModalResponder responder([](QDialog& d) { d.done(platform::IDOK); });
    for (unsigned id : {0x0020u, 0x0000u, SC_MINIMIZE}) {
        dlg->OnSysCommand(id);
        QTest::qWait(5);
    }
    EXPECT_EQ(responder.m_nAnswered, 0);
    dlg->OnSysCommand(IDM_ABOUTBOX | 0x000F);  // the low four bits do not matter
    EXPECT_EQ(responder.m_nAnswered, 1);
}

TEST_F(DialogRouting, SettingsChangeNothing) {
    // Choose to move second against the strongest opponent, and confirm. The dialog is always
    // closed; what was chosen is checked after it.
    std::vector<int> chosen;
    CModalResponder responder([&chosen](QDialog& d) {
        auto& settings = static_cast<CSettingDlg&>(d);
        for (int id : {IDC_SECOND_HAND, IDC_OPPONENT_ULVETH}) {
            auto* radio = qobject_cast<QAbstractButton*>(settings.GetDlgItem(id));
            if (!radio) continue;
            radio->click();
            if (radio->isChecked()) chosen.push_back(id);
        }
        d.done(platform::IDOK);
    });
    ClickButton(dlg->m_btnSetting);
    ASSERT_EQ(responder.m_nAnswered, 1);
    EXPECT_EQ(responder.m_className, QStringLiteral("CSettingDlg"));
    EXPECT_EQ(chosen, (std::vector<int>{IDC_SECOND_HAND, IDC_OPPONENT_ULVETH}))
        << "a radio button is missing or could not be chosen";

    // The human still plays black and moves first; the computer answers.
    Start();
    ClickCell(7, 7);
    EXPECT_EQ(Cell(7, 7), BLACK);
    EXPECT_EQ(dlg->m_nPlayerColor, BLACK);
    EXPECT_EQ(dlg->m_moveHistory.size(), 2u);
}

}  // namespace
