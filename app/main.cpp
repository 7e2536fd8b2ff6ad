#include <QApplication>

#include "platform/language/language.h"
#include "quillfenapp.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillfen"));
    // The name of the installed menu entry, which desktops match the window with (Wayland).
    QGuiApplication::setDesktopFileName(QStringLiteral("io.github.quillfen.Quillfen"));
    // Chinese, or English for a user whose language is neither Chinese nor C.
    platform::UseUserLanguage();
    theApp.InitInstance();
    return 0;
}
