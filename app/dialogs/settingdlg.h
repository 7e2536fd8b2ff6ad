// The settings dialog (dialog template 175): who moves first and which opponent to face.
//
// Its choices are not kept anywhere: it opens with "先手" and the first opponent selected every
// time, and closing it with either button changes nothing. The human always moves first with
// black, and each new game decides the computer's strength by itself.
#pragma once

#include <QObject>

#include "platform/window/templatedialog.h"

inline constexpr int IDC_FIRST_HAND = 1001;
inline constexpr int IDC_SECOND_HAND = 1002;
inline constexpr int IDC_OPPONENT_KAVREL = 1003;
inline constexpr int IDC_OPPONENT_ONDASSE = 1004;
inline constexpr int IDC_OPPONENT_PRELWYN = 1005;
inline constexpr int IDC_OPPONENT_JASTIMOR = 1006;
inline constexpr int IDC_OPPONENT_ULVETH = 1007;

class CSettingDlg : public CDialogEx {
    Q_OBJECT

public:
    explicit CSettingDlg(QWidget* parent = nullptr);

    bool OnInitDialog() override;
};

// Runs the settings dialog modally over `owner`; how it was closed does not matter.
void RunSettingDialog(QWidget* owner);
