#include "platform/window/templatedialog.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QFontDatabase>
#include <QFontMetrics>
#include <QGroupBox>
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QString>
#include <algorithm>

#include "platform/resources/resources.h"

namespace platform {

// A static icon control takes the size of the system's standard icon, not the template's.
constexpr int STANDARD_ICON_SIZE = 32;

namespace {

// The dialogs' face: Windows' own Chinese interface face where it exists (every Windows since
// Vista has it), else the one Debian ships for Chinese.
QString DialogFace() {
    static const QString face = [] {
        for (const char* candidate : {"Microsoft YaHei UI", "Microsoft YaHei"}) {
            const QString family = QString::fromLatin1(candidate);
            if (QFontDatabase::hasFamily(family)) return family;
        }
        return QStringLiteral("WenQuanYi Micro Hei");
    }();
    return face;
}

// Font sizes are set in pixels for a 96-dpi screen, so that text and the pixel-exact base units
// stay in proportion on any screen.
int PointsToPixels(int pointSize) {
    return (pointSize * 96 + 36) / 72;
}

}  // namespace

QFont DialogFont(int pointSize) {
    QFont font(DialogFace());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(PointsToPixels(pointSize));
    font.setWeight(QFont::Normal);
    return font;
}

DialogBaseUnits BaseUnitsOf(int pointSize) {
    // The base units of the classic dialog face at the two sizes the program's templates use;
    // keeping them fixed keeps every control where its template puts it.
    switch (pointSize) {
        case 8:
            return {6, 13};
        case 9:
            return {7, 15};
        default:
            break;
    }
    // Any other size: the average width of the Latin letters and the height of the face.
    const QFontMetrics metrics(DialogFont(pointSize));
    const QString letters = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz");
    return {(metrics.horizontalAdvance(letters) / 26 + 1) / 2, metrics.height()};
}

QRect MapDialogRect(const QRect& dialogUnits, DialogBaseUnits base) {
    return {dialogUnits.x() * base.x / 4, dialogUnits.y() * base.y / 8,
            dialogUnits.width() * base.x / 4, dialogUnits.height() * base.y / 8};
}

}  // namespace platform

using platform::ControlKind;
using platform::DialogItem;

CTemplateDialog::CTemplateDialog(const platform::DialogTemplate& dialogTemplate, QWidget* parent)
    : QDialog(parent),
      m_baseUnits(platform::BaseUnitsOf(dialogTemplate.pointSize)),
      m_translationContext(dialogTemplate.translationContext) {
    // A modal frame with a caption and the window menu: no resizing, minimising or help button.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint);
    setWindowTitle(Translated(dialogTemplate.caption));
    setFont(platform::DialogFont(dialogTemplate.pointSize));
    setFixedSize(
        platform::MapDialogRect({0, 0, dialogTemplate.cx, dialogTemplate.cy}, m_baseUnits).size());

    // WS_GROUP starts a new set of radio buttons; the set runs to the next WS_GROUP.
    QButtonGroup* radios = nullptr;
    QWidget* previousTabStop = nullptr;
    for (const DialogItem& item : dialogTemplate.items) {
        if (item.style & platform::WS_GROUP) radios = nullptr;
        QWidget* control = CreateItem(item);
        if (item.kind == ControlKind::AutoRadioButton) {
            if (!radios) {
                radios = new QButtonGroup(this);
                radios->setExclusive(true);
            }
            radios->addButton(static_cast<QAbstractButton*>(control));
        }
        if (item.style & platform::WS_TABSTOP) {
            control->setFocusPolicy(Qt::StrongFocus);
            if (previousTabStop) {
                setTabOrder(previousTabStop, control);
            } else {
                m_firstTabStop = control;
            }
            previousTabStop = control;
        } else {
            control->setFocusPolicy(Qt::NoFocus);
        }
        if (item.id != platform::IDC_STATIC) m_items[item.id] = control;
    }
}

CTemplateDialog::~CTemplateDialog() = default;

QString CTemplateDialog::Translated(const char* text) const {
    if (!m_translationContext || !*text) return QString::fromUtf8(text);
    return QCoreApplication::translate(m_translationContext, text);
}

QWidget* CTemplateDialog::CreateItem(const DialogItem& item) {
    const QString text = Translated(item.text ? item.text : "");
    QRect geometry = platform::MapDialogRect({item.x, item.y, item.cx, item.cy}, m_baseUnits);
    QWidget* control = nullptr;
    switch (item.kind) {
        case ControlKind::Icon: {
            auto* label = new QLabel(this);
            geometry.setSize({platform::STANDARD_ICON_SIZE, platform::STANDARD_ICON_SIZE});
            label->setPixmap(platform::LoadIconResource(item.icon).pixmap(geometry.size()));
            control = label;
            break;
        }
        case ControlKind::Text: {
            // Shown as written: no markup, no '&' mnemonics; long text wraps at word ends.
            auto* label = new QLabel(this);
            label->setTextFormat(Qt::PlainText);
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            label->setWordWrap(true);
            label->setText(text);
            control = label;
            break;
        }
        case ControlKind::DefPushButton:
        case ControlKind::PushButton: {
            auto* button = new QPushButton(text, this);
            button->setDefault(item.kind == ControlKind::DefPushButton);
            if (item.id == platform::IDOK)
                connect(button, &QPushButton::clicked, this, [this] { OnOK(); });
            if (item.id == platform::IDCANCEL) {
                connect(button, &QPushButton::clicked, this, [this] { OnCancel(); });
            }
            control = button;
            break;
        }
        case ControlKind::GroupBox:
            control = new QGroupBox(text, this);
            break;
        case ControlKind::AutoRadioButton:
            control = new QRadioButton(text, this);
            // The template measures its labels for the program's own words; a translation
            // that needs more room gets it, to the right, so that no word is cut off.
            if (text != QString::fromUtf8(item.text))
                geometry.setWidth(std::max(geometry.width(), control->sizeHint().width()));
            break;
    }
    control->setGeometry(geometry);
    return control;
}

int CTemplateDialog::DoModal() {
    if (OnInitDialog() && m_firstTabStop) m_firstTabStop->setFocus(Qt::TabFocusReason);
    return exec();
}

bool CTemplateDialog::OnInitDialog() {
    return true;
}

void CTemplateDialog::OnOK() {
    done(platform::IDOK);
}

void CTemplateDialog::OnCancel() {
    done(platform::IDCANCEL);
}

void CTemplateDialog::reject() {
    OnCancel();
}

QWidget* CTemplateDialog::GetDlgItem(int id) const {
    const auto it = m_items.find(id);
    return it == m_items.end() ? nullptr : it->second;
}

QAbstractButton* CTemplateDialog::Button(int id) const {
    return qobject_cast<QAbstractButton*>(GetDlgItem(id));
}

void CTemplateDialog::CheckDlgButton(int id, bool checked) {
    if (QAbstractButton* button = Button(id)) button->setChecked(checked);
}

bool CTemplateDialog::IsDlgButtonChecked(int id) const {
    const QAbstractButton* button = Button(id);
    return button && button->isChecked();
}
