#include "platform/window/messagebox.h"

#include <QCoreApplication>
#include <QMessageBox>
#include <QPushButton>

namespace platform {
namespace {

MessageBoxResponder& Responder() {
    static MessageBoxResponder responder;
    return responder;
}

// Qt's own words for its standard buttons, from Qt's translation (是(&Y), 否(&N), 确定 in
// Chinese). Asked for by hand rather than through QMessageBox's standard buttons, which some
// styles decorate with pictures; the program's boxes have words only. (The context is Qt's, so
// it is named through a constant that our own translation file does not collect.)
QString QtButtonText(const char* text) {
    static constexpr char QT_BUTTON_CONTEXT[] = "QPlatformTheme";
    return QCoreApplication::translate(QT_BUTTON_CONTEXT, text);
}

int ShowWindow(QWidget* owner, const QString& text, const QString& caption, unsigned type) {
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, owner);
    if (type == MB_YESNO) {
        QPushButton* yes = box.addButton(QtButtonText("&Yes"), QMessageBox::YesRole);
        QPushButton* no = box.addButton(QtButtonText("&No"), QMessageBox::NoRole);
        box.setDefaultButton(yes);
        box.setEscapeButton(no);
        box.exec();
        return box.clickedButton() == yes ? IDYES : IDNO;
    }
    QPushButton* ok = box.addButton(QtButtonText("OK"), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);
    box.exec();
    return IDOK;
}

}  // namespace

int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned type) {
    if (Responder()) return Responder()({text, caption, type});
    return ShowWindow(owner, text, caption, type);
}

void SetMessageBoxResponder(MessageBoxResponder responder) {
    Responder() = std::move(responder);
}

}  // namespace platform
