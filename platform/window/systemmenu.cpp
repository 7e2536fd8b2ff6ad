// The window's own menu: a frameless window has no system menu from the window system, so the
// dialog keeps one (Minimise, Close and what the program appends) and opens it on a right click
// or Alt+Space.
#include <QContextMenuEvent>

#include "platform/window/dialog.h"

void CDialog::OnSysCommand(unsigned id) {
    switch (id & 0xFFF0) {
        case SC_MINIMIZE:
            showMinimized();
            break;
        case SC_CLOSE:
            OnCancel();
            break;
        default:
            break;
    }
}

void CDialog::AppendMenu(unsigned flags, unsigned id, const QString& text) {
    if (flags & MF_SEPARATOR) {
        m_systemMenu.addSeparator();
        return;
    }
    QAction* action = m_systemMenu.addAction(text, this, [this, id] { OnSysCommand(id); });
    action->setData(id);
}

void CDialog::ShowSystemMenu() {
    m_systemMenu.popup(mapToGlobal(QPoint(0, 0)));
}

void CDialog::contextMenuEvent(QContextMenuEvent* event) {
    m_systemMenu.popup(event->globalPos());
}
