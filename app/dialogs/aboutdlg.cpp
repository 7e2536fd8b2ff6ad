#include "aboutdlg.h"

#include <array>

namespace {

using platform::ControlKind;
using platform::IDC_STATIC;
using platform::WS_GROUP;
using platform::WS_TABSTOP;

// The command the main window appends to its window menu for this box.
constexpr unsigned ABOUT_COMMAND = 0x0010;

constexpr std::array ABOUT_ITEMS = {
    platform::DialogItem{ControlKind::Icon, IDC_STATIC, nullptr, 128, 14, 14, 21, 20, 0},
    platform::DialogItem{ControlKind::Text, IDC_STATIC,
                         QT_TRANSLATE_NOOP("CAboutDlg", "Quillfen，1.0 版"), 0, 42, 14, 114, 8,
                         WS_GROUP},
    platform::DialogItem{ControlKind::DefPushButton, platform::IDOK,
                         QT_TRANSLATE_NOOP("CAboutDlg", "确定"), 0, 113, 41, 50, 14,
                         WS_GROUP | WS_TABSTOP},
};

constexpr platform::DialogTemplate ABOUT_TEMPLATE{
    QT_TRANSLATE_NOOP("CAboutDlg", "关于 Quillfen"), 170, 62, 9, ABOUT_ITEMS, "CAboutDlg"};

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : CTemplateDialog(ABOUT_TEMPLATE, parent) {}

void RunAboutBox(QWidget* owner) {
    CAboutDlg about(owner);
    about.DoModal();
}

bool RouteAboutCommand(QWidget* owner, unsigned id) {
    if ((id & 0xFFF0) != ABOUT_COMMAND) return false;
    RunAboutBox(owner);
    return true;
}
