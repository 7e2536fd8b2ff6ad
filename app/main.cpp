#include <QApplication>

#include "quillfenapp.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillfen"));
    // The name of the installed menu entry, which desktops match the window with (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quillfen.Quillfen"));
    theApp.InitInstance();
    return 0;
}
