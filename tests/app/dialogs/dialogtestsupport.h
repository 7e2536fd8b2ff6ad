// What both dialogs' tests check the same way: whether the dialog face can draw every character
// of a text (a face without Chinese shows boxes), and whether a text fits its control.
#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

inline bool FaceDrawsEveryCharacter(const QFont& font, const QString& text) {
    const QFontMetrics metrics(font);
    for (const char32_t c : text.toUcs4()) {
        if (!metrics.inFontUcs4(c)) return false;
    }
    return true;
}

// The text fits the part of its control that the style leaves for text (beside a radio
// button's circle, inside a push button's bevel), so none of it is clipped.
inline bool TextFits(const QWidget& control, const QString& text) {
    const QFontMetrics metrics(control.font());
    QRect room = control.rect();
    if (qobject_cast<const QAbstractButton*>(&control)) {
        QStyleOptionButton option;
        option.initFrom(&control);
        option.text = text;
        const auto element = qobject_cast<const QRadioButton*>(&control)
                                 ? QStyle::SE_RadioButtonContents
                                 : QStyle::SE_PushButtonContents;
        room = control.style()->subElementRect(element, &option, &control);
    }
    return metrics.horizontalAdvance(text) <= room.width() && metrics.height() <= room.height();
}
