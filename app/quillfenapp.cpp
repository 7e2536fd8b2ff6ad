#include "quillfenapp.h"

#include <memory>

#include "platform/devicesound.h"
#include "platform/soundservice.h"
#include "quillfendlg.h"

CQuillfenApp theApp;

bool CQuillfenApp::InitInstance() {
    platform::SetSoundBackend(platform::OpenDeviceSoundBackend());
    {
        CQuillfenDlg dlg;
        dlg.DoModal();
        // Sounds stop before the window's last resources go; a jingle still playing ends
        // with the window object, which waits for its thread.
        platform::SetSoundBackend(nullptr);
    }
    return false;
}
