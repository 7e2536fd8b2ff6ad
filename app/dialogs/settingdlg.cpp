#include "settingdlg.h"

#include <array>

namespace {

using platform::ControlKind;
using platform::DialogItem;
using platform::IDC_STATIC;
using platform::WS_GROUP;
using platform::WS_TABSTOP;

constexpr std::array SETTING_ITEMS = {
    DialogItem{ControlKind::DefPushButton, platform::IDOK, QT_TRANSLATE_NOOP("CSettingDlg", "确定"),
               0, 168, 171, 50, 14, WS_TABSTOP},
    DialogItem{ControlKind::PushButton, platform::IDCANCEL,
               QT_TRANSLATE_NOOP("CSettingDlg", "取消"), 0, 225, 171, 50, 14, WS_TABSTOP},
    DialogItem{ControlKind::GroupBox, IDC_STATIC, QT_TRANSLATE_NOOP("CSettingDlg", "先后手选择"), 0,
               15, 14, 82, 63, 0},
    DialogItem{ControlKind::AutoRadioButton, IDC_FIRST_HAND,
               QT_TRANSLATE_NOOP("CSettingDlg", "先手"), 0, 26, 35, 32, 10, WS_GROUP | WS_TABSTOP},
    DialogItem{ControlKind::AutoRadioButton, IDC_SECOND_HAND,
               QT_TRANSLATE_NOOP("CSettingDlg", "后手"), 0, 26, 54, 32, 10, WS_TABSTOP},
    DialogItem{ControlKind::GroupBox, IDC_STATIC, QT_TRANSLATE_NOOP("CSettingDlg", "棋逢对手"), 0,
               134, 14, 111, 112, 0},
    DialogItem{ControlKind::AutoRadioButton, IDC_OPPONENT_KAVREL,
               QT_TRANSLATE_NOOP("CSettingDlg", "Kavrel-战斗力65"), 0, 147, 32, 75, 10,
               WS_GROUP | WS_TABSTOP},
    DialogItem{ControlKind::AutoRadioButton, IDC_OPPONENT_ONDASSE,
               QT_TRANSLATE_NOOP("CSettingDlg", "Ondasse-战斗力70"), 0, 147, 50, 75, 10,
               WS_TABSTOP},
    DialogItem{ControlKind::AutoRadioButton, IDC_OPPONENT_PRELWYN,
               QT_TRANSLATE_NOOP("CSettingDlg", "Prelwyn-战斗力85"), 0, 147, 69, 75, 10,
               WS_TABSTOP},
    DialogItem{ControlKind::AutoRadioButton, IDC_OPPONENT_JASTIMOR,
               QT_TRANSLATE_NOOP("CSettingDlg", "Jastimor-战斗力95"), 0, 147, 88, 83, 10,
               WS_TABSTOP},
    DialogItem{ControlKind::AutoRadioButton, IDC_OPPONENT_ULVETH,
               QT_TRANSLATE_NOOP("CSettingDlg", "Ulveth-战斗力100"), 0, 147, 107, 79, 10,
               WS_TABSTOP},
};

constexpr platform::DialogTemplate SETTING_TEMPLATE{
    QT_TRANSLATE_NOOP("CSettingDlg", "设置"), 282, 192, 8, SETTING_ITEMS, "CSettingDlg"};

}  // namespace

CSettingDlg::CSettingDlg(QWidget* parent) : CDialogEx(SETTING_TEMPLATE, parent) {}

bool CSettingDlg::OnInitDialog() {
    CDialogEx::OnInitDialog();
    CheckDlgButton(IDC_FIRST_HAND, true);
    CheckDlgButton(IDC_OPPONENT_KAVREL, true);
    return true;
}

void RunSettingDialog(QWidget* owner) {
    CSettingDlg settings(owner);
    settings.DoModal();
}
