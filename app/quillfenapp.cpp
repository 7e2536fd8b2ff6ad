#include "quillfenapp.h"

#include <memory>

#include "platform/sound/devicesound.h"
#include "platform/sound/soundservice.h"
#include "quillfendlg.h"

CQuillfenApp theApp;

bool CQuillfenApp::InitInstance() {
    platform::SetSoundBackend(platform::OpenDeviceSoundBackend());
    {
        CQuillfenDlg dlg;
        dlg.DoModal();
        // The program ends now, even while a winning run burns: every sound stops, a jingle
        // still playing is cut short so its worker returns at once (the window object waits
        // for it), and the back end goes on this thread, which made it.
        platform::ShutdownSound();
    }
    return false;
}
