// OnInitDialog: system menu, icons, button pictures, size and position, the flame pictures, the
// opening sound and the grow-from-centre animation.
#include "platform/resources/resources.h"
#include "platform/sound/soundservice.h"
#include "quillfendlg.h"

namespace {

struct ButtonPictures {
    CBitmapRgnButton CQuillfenDlg::*button;
    int normal, pressed, hover, disabled;
};

// The exit button has no disabled face of its own: it shows its normal one.
constexpr ButtonPictures BUTTON_PICTURES[] = {
    {&CQuillfenDlg::m_btnExit, 132, 134, 133, 132},
    {&CQuillfenDlg::m_btnSetting, 181, 183, 182, 184},
    {&CQuillfenDlg::m_btnStart, 140, 142, 141, 139},
    {&CQuillfenDlg::m_btnUndo, 136, 138, 137, 135},
};

constexpr int OPEN_ANIMATION_MS = 1200;

}  // namespace

bool CQuillfenDlg::OnInitDialog() {
    CDialog::OnInitDialog();

    const QString about = platform::LoadStringResource(101);
    if (!about.isEmpty()) {
        AppendMenu(MF_SEPARATOR, 0, {});
        AppendMenu(MF_STRING, IDM_ABOUTBOX, about);
    }

    setWindowIcon(m_hIcon);

    for (const ButtonPictures& p : BUTTON_PICTURES) {
        CBitmapButton& button = this->*p.button;
        button.LoadBitmaps(p.normal, p.pressed, p.hover, p.disabled);
        button.SizeToContent();
    }

    // The window is exactly as large as its background picture, and centred.
    const QImage background = platform::LoadBitmapResource(151);
    if (!background.isNull()) setFixedSize(background.size());
    CenterWindow();

    for (int i = 0; i < 5; ++i) {
        if (platform::FindPngResource(170 + i)) LoadPngResource(170 + i, m_pWhiteFlame[i]);
        if (platform::FindPngResource(165 + i)) LoadPngResource(165 + i, m_pBlackFlame[i]);
    }

    platform::PlaySound(4, platform::SND_RESOURCE | platform::SND_ASYNC);
    AnimateWindow(OPEN_ANIMATION_MS, AW_CENTER);
    return true;
}

void CQuillfenDlg::LoadPngResource(int id, std::unique_ptr<QImage>& slot) {
    const QImage image = platform::LoadPngResource(id);
    if (!image.isNull()) slot = std::make_unique<QImage>(image);
}
