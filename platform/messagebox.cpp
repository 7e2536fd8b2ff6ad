#include "messagebox.h"

#include <QAbstractButton>
#include <QMessageBox>

namespace platform {
namespace {

MessageBoxResponder& Responder() {
    static MessageBoxResponder responder;
    return responder;
}

int ShowWindow(QWidget* owner, const QString& text, const QString& caption, unsigned type) {
    // Qt's standard buttons carry Qt's own texts, in the language Qt's translation gives them
    // (是(&Y) / 否(&N) / 确定 in Chinese).
    QMessageBox box(QMessageBox::NoIcon, caption, text, QMessageBox::NoButton, owner);
    if (type == MB_YESNO) {
        box.setStandardButtons(QMessageBox::Yes | QMessageBox::No);
        box.setDefaultButton(QMessageBox::Yes);
        box.setEscapeButton(QMessageBox::No);
        box.exec();
        return box.clickedButton() == box.button(QMessageBox::Yes) ? IDYES : IDNO;
    }
    box.setStandardButtons(QMessageBox::Ok);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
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
