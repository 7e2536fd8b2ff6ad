#include <QApplication>

#include "quillfenapp.h"

int main(int argc, char* argv[]) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Quillfen"));
    theApp.InitInstance();
    return 0;
}
