/*
 * Polls once a millisecond from the event loop that the blocking modal call runs, so the answer
 * executes while that call waits. The timer stops before the answer runs, so one responder answers
 * at most one dialog.
 */
#include "modalresponder.h"

#include <QApplication>

CModalResponder::CModalResponder(std::function<void(QDialog&)> answer)
    : m_answer(std::move(answer)) {
    m_timer.setInterval(1);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { Poll(); });
    m_timer.start();
}

void CModalResponder::Poll() {
    auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget());
    if (!dialog || !dialog->isVisible()) return;
    m_timer.stop();
    ++m_nAnswered;
    m_className = QString::fromLatin1(dialog->metaObject()->className());
    m_caption = dialog->windowTitle();
    m_parent = dialog->parentWidget();
    m_bWindowModal = dialog->isModal();
    m_focus = dialog->focusWidget();
    m_answer(*dialog);
}
