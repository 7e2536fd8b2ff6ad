// Captioned, framed modal dialogs built from a dialog template: the secondary dialogs of the
// program (About, settings), as opposed to the frameless main window of dialog.h.
//
// A template lists the controls in creation order, which is also their tab order and their
// stacking order (a group box comes before the buttons it frames, so they sit on top of it).
// Positions and sizes are in dialog units and become pixels through the base units of the
// template's font, so a template looks the same whatever font the system would pick.
#pragma once

#include <QDialog>
#include <QFont>
#include <QRect>
#include <map>
#include <span>

#include "platform/window/messagebox.h"

class QAbstractButton;

namespace platform {

inline constexpr int IDCANCEL = 2;
inline constexpr int IDC_STATIC = -1;  // a control the program never asks for

inline constexpr unsigned WS_TABSTOP = 0x00010000;
inline constexpr unsigned WS_GROUP = 0x00020000;

enum class ControlKind { Icon, Text, DefPushButton, PushButton, GroupBox, AutoRadioButton };

struct DialogItem {
    ControlKind kind;
    int id;
    const char* text;  // UTF-8; unused by an icon
    int icon;          // icon resource number of an Icon, else 0
    int x, y, cx, cy;  // dialog units
    unsigned style;    // WS_GROUP starts a set of radio buttons; WS_TABSTOP takes the focus
};

struct DialogTemplate {
    const char* caption;  // UTF-8
    int cx, cy;           // client area, dialog units
    int pointSize;
    std::span<const DialogItem> items;
    // The caption and the texts are translated in this context (the dialog's class name, under
    // which they are marked with QT_TRANSLATE_NOOP); null shows them as written.
    const char* translationContext;
};

// Pixels per 4 horizontal and per 8 vertical dialog units.
struct DialogBaseUnits {
    int x, y;
};

// The face every dialog text is set in: it covers Chinese as well as Latin text.
QFont DialogFont(int pointSize);
DialogBaseUnits BaseUnitsOf(int pointSize);
QRect MapDialogRect(const QRect& dialogUnits, DialogBaseUnits base);

}  // namespace platform

class CTemplateDialog : public QDialog {
public:
    CTemplateDialog(const platform::DialogTemplate& dialogTemplate, QWidget* parent);
    ~CTemplateDialog() override;

    // Initialises the dialog, gives the first tab stop the focus, runs the modal loop and
    // returns how it ended (IDOK, IDCANCEL).
    int DoModal();

    virtual bool OnInitDialog();
    virtual void OnOK();      // ends the dialog with IDOK
    virtual void OnCancel();  // ends the dialog with IDCANCEL

    // The control with identifier `id`, or null.
    QWidget* GetDlgItem(int id) const;
    void CheckDlgButton(int id, bool checked);
    bool IsDlgButtonChecked(int id) const;

    platform::DialogBaseUnits BaseUnits() const { return m_baseUnits; }

protected:
    void reject() override;  // Escape and the close box are the cancel command

private:
    QWidget* CreateItem(const platform::DialogItem& item);
    QString Translated(const char* text) const;
    QAbstractButton* Button(int id) const;

    platform::DialogBaseUnits m_baseUnits;
    const char* m_translationContext;
    std::map<int, QWidget*> m_items;
    QWidget* m_firstTabStop = nullptr;
};

// The extended dialog class; the program's dialogs need nothing beyond the plain one.
class CDialogEx : public CTemplateDialog {
public:
    using CTemplateDialog::CTemplateDialog;
};
