// The one way the program asks the user something: a modal message box.
//
// Every box goes through MessageBox, so tests can install a responder that answers it (and
// sees what was asked) instead of a window that would wait for a person.
#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace platform {

inline constexpr unsigned MB_OK = 0x0;
inline constexpr unsigned MB_YESNO = 0x4;

inline constexpr int IDOK = 1;
inline constexpr int IDYES = 6;
inline constexpr int IDNO = 7;

struct MessageBoxRequest {
    QString text;
    QString caption;
    unsigned type;
};

using MessageBoxResponder = std::function<int(const MessageBoxRequest&)>;

// Shows a modal box owned by `owner` with the buttons of `type` in Qt's own words for them
// (Yes / No, or OK, in the program's language) and no icon;
// returns the button pressed (IDOK, IDYES, IDNO). Closing the box counts as No, or as OK.
int MessageBox(QWidget* owner, const QString& text, const QString& caption, unsigned type);

// Replaces the window by `responder` (an empty function restores the window).
void SetMessageBoxResponder(MessageBoxResponder responder);

}  // namespace platform
