// Construction and destruction of the main window, and its buttons' wiring.
#include "quillfendlg.h"

#include "accessibility.h"
#include "engine/eveluation.h"
#include "engine/movegenerator.h"
#include "engine/searchengine.h"
#include "platform/resources/resources.h"
#include "platform/winthread.h"

namespace {

struct ButtonPlace {
    CBitmapRgnButton CQuillfenDlg::*button;
    int id;
    QPoint topLeft;
};

// Client positions of the buttons, in tab order: exit first, so Enter asks the exit question.
constexpr ButtonPlace BUTTON_PLACES[] = {
    {&CQuillfenDlg::m_btnExit, IDC_EXIT, {751, 309}},
    {&CQuillfenDlg::m_btnUndo, IDC_UNDO, {749, 251}},
    {&CQuillfenDlg::m_btnStart, IDC_START, {749, 199}},
    {&CQuillfenDlg::m_btnSetting, IDC_SETTING, {749, 139}},
};

// The template's nominal size, until OnInitDialog takes the background's.
constexpr QSize TEMPLATE_BUTTON_SIZE(81, 34);

}  // namespace

CQuillfenDlg::CQuillfenDlg() : m_hIcon(platform::LoadIconResource(128)) {
    m_board.fill(NOSTONE);
    setWindowTitle(QStringLiteral("Quillfen"));

    // Children join the tab chain in the order they get their parent, so they get it in the
    // template's order rather than in the order the members are declared.
    for (const ButtonPlace& place : BUTTON_PLACES) {
        CBitmapButton& button = this->*place.button;
        button.setParent(this);
        button.setObjectName(QString::number(place.id));
        button.setGeometry(QRect(place.topLeft, TEMPLATE_BUTTON_SIZE));
        button.show();
    }
    connect(&m_btnExit, &QAbstractButton::clicked, this, [this] { OnExitClicked(); });
    connect(&m_btnUndo, &QAbstractButton::clicked, this, [this] { OnUndoClicked(); });
    connect(&m_btnStart, &QAbstractButton::clicked, this, [this] { OnStartClicked(); });
    connect(&m_btnSetting, &QAbstractButton::clicked, this, [this] { OnSettingClicked(); });
    DescribeForAssistiveTechnology(*this);
}

CQuillfenDlg::~CQuillfenDlg() {
    // The thread object waits for a jingle still playing; at the program's end sound is shut
    // down first, which cuts the jingle short.
    m_pWinSoundThread.reset();
    // Deleting the engine deletes the generator and evaluator attached to it.
    m_pSearchEngine.reset();
}
