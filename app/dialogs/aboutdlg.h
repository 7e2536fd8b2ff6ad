// The About box (dialog template 100): the icon, the program's name and version, and OK.
#pragma once

#include "platform/window/templatedialog.h"

class CAboutDlg : public CTemplateDialog {
public:
    explicit CAboutDlg(QWidget* parent = nullptr);
};

// Runs the About box modally over `owner`.
void RunAboutBox(QWidget* owner);

// The main window's handling of a window-menu command: the About command (its low four bits
// are the system's own and are ignored) runs the About box and returns true; any other command
// returns false at once, for the window's usual processing.
bool RouteAboutCommand(QWidget* owner, unsigned id);
