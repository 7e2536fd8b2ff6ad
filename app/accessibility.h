// What a screen reader and the pointer's tooltips tell about the main window: a name and a
// description for the window, for the board and for each of the four image buttons, whose
// pictures carry their captions but no text Qt could read out.
#pragma once

class CQuillfenDlg;

// The board's stand-in for assistive technology: an invisible child over the board picture.
inline constexpr char BOARD_ACCESSIBLE_OBJECT_NAME[] = "board";

// Names and describes the window, its buttons and its board. Call once the buttons exist.
void DescribeForAssistiveTechnology(CQuillfenDlg& dlg);
