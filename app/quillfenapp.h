// The application object: starts the platform services, runs the main window modally, and
// shuts the services down again when the window has ended.
#pragma once

class CQuillfenApp {
public:
    CQuillfenApp() = default;
    ~CQuillfenApp() = default;

    // Runs the whole program inside an existing QApplication. Always false: there is no message
    // loop of the program's own after the main window.
    bool InitInstance();
};

// The one application object.
extern CQuillfenApp theApp;
