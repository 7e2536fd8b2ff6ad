// Answers the modal dialog that the code under test opens, the way a person would: it waits
// until the dialog is the active modal window, notes what it saw, and hands it to `answer`.
#pragma once

#include <QDialog>
#include <QPointer>
#include <QString>
#include <QTimer>
#include <functional>

class CModalResponder {
public:
    explicit CModalResponder(std::function<void(QDialog&)> answer);

    int m_nAnswered = 0;
    QString m_className;
    QString m_caption;
    QWidget* m_parent = nullptr;
    bool m_bWindowModal = false;
    QWidget* m_focus = nullptr;

private:
    void Poll();

    std::function<void(QDialog&)> m_answer;
    QTimer m_timer;
};
