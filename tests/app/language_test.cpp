// Which language the program speaks under which locale: the window (its window menu, the
// accessible names, the button faces), a dialog and a message box, chosen from the environment
// by the same call the program makes at start-up.
#include "platform/language/language.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QTimer>
#include <array>
#include <optional>

#include "app/dialogs/settingdlg.h"
#include "dialogfixture.h"
#include "platform/resources/resources.h"

namespace {

using platform::Language;

// One environment and the language it must lead to. A null variable is removed from the
// environment, which is different from setting it to an empty text.
struct LocaleCase {
    const char* name;
    // Unset when null, in the order of their precedence.
    const char* language;
    const char* lcAll;
    const char* lcMessages;
    const char* lang;
    Language expected;
};

// Chinese is the answer for the C and POSIX locales and when nothing is set; a locale in a
// language the program lacks, such as de_DE, gets English. In the list "de:zh_TW:en" German is
// passed over rather than turned into English at once, so zh_TW, the first language the program
// has, decides.
const LocaleCase LOCALE_CASES[] = {
    {"C", nullptr, nullptr, nullptr, "C", Language::Chinese},
    {"POSIX", nullptr, nullptr, nullptr, "POSIX", Language::Chinese},
    {"CUtf8", nullptr, nullptr, nullptr, "C.UTF-8", Language::Chinese},
    {"NothingSet", nullptr, nullptr, nullptr, nullptr, Language::Chinese},
    {"zh_CN", nullptr, nullptr, nullptr, "zh_CN.UTF-8", Language::Chinese},
    {"zh_TW", nullptr, nullptr, nullptr, "zh_TW.UTF-8", Language::Chinese},
    {"en_US", nullptr, nullptr, nullptr, "en_US.UTF-8", Language::English},
    {"en_GB", nullptr, nullptr, nullptr, "en_GB.UTF-8", Language::English},
    {"de_DE", nullptr, nullptr, nullptr, "de_DE.UTF-8", Language::English},
    {"LanguageEnglishOverLangChinese", "en_GB", nullptr, nullptr, "zh_CN.UTF-8", Language::English},
    {"LanguageChineseOverLangEnglish", "zh_CN", nullptr, nullptr, "en_US.UTF-8", Language::Chinese},
    {"LanguageListFirstKnownWins", "de:zh_TW:en", nullptr, nullptr, "de_DE.UTF-8",
     Language::Chinese},
    {"LanguageIgnoredUnderTheCLocale", "en_US", nullptr, nullptr, "C", Language::Chinese},
    {"LcAllOverLang", nullptr, "en_US.UTF-8", nullptr, "zh_CN.UTF-8", Language::English},
    {"LcAllOverLcMessages", nullptr, "zh_CN.UTF-8", "en_US.UTF-8", nullptr, Language::Chinese},
    {"LcMessagesOverLang", nullptr, nullptr, "zh_CN.UTF-8", "de_DE.UTF-8", Language::Chinese},
    {"CLcAllOverEnglishLang", nullptr, "C", nullptr, "en_US.UTF-8", Language::Chinese},
};

// SetUp() pairs these names by index with the fields of the case, and m_saved uses the same
// indexes, so the order and the count must agree in all three.
constexpr std::array<const char*, 4> VARIABLES = {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"};

// Sets the locale variables of a case for the test's life and chooses the language from them
// before the window is built, as main() does.
class SpokenLanguage : public DialogFixture, public ::testing::WithParamInterface<LocaleCase> {
protected:
    // The order is essential: save the old values, set those of the case, choose the language from
    // them, and only then build the window, whose texts and button faces depend on the choice.
    void SetUp() override {
        for (std::size_t i = 0; i < VARIABLES.size(); ++i) {
            if (qEnvironmentVariableIsSet(VARIABLES[i])) m_saved[i] = qgetenv(VARIABLES[i]);
        }
        const LocaleCase& c = GetParam();
        const std::array<const char*, 4> values = {c.language, c.lcAll, c.lcMessages, c.lang};
        for (std::size_t i = 0; i < VARIABLES.size(); ++i) {
            if (values[i]) {
                qputenv(VARIABLES[i], values[i]);
            } else {
                // Leaving the variable alone would let the environment of whoever runs the tests
                // decide. For the "C" case, an inherited LC_ALL=en_US.UTF-8 would win over LANG.
                qunsetenv(VARIABLES[i]);
            }
        }
        platform::UseUserLanguage();
        DialogFixture::SetUp();
    }

    // Takes the window down while its language is still in force, then puts the environment back.
    void TearDown() override {
        DialogFixture::TearDown();
        for (std::size_t i = 0; i < VARIABLES.size(); ++i) {
            if (m_saved[i]) {
                qputenv(VARIABLES[i], *m_saved[i]);
            } else {
                qunsetenv(VARIABLES[i]);
            }
        }
        // Restoring the variables does not undo a choice already made, so Chinese is set again for
        // the tests that follow in this process.
        platform::UseLanguage(Language::Chinese);
    }

    bool English() const { return GetParam().expected == Language::English; }

    // `chinese` or `english`, whichever the case expects.
    QString Expected(const char* chinese, const char* english) const {
        return QString::fromUtf8(English() ? english : chinese);
    }

private:
    // An empty optional means the variable was not set; one holding an empty array means it was
    // set to nothing. Both states are restored as they were.
    std::array<std::optional<QByteArray>, 4> m_saved;
};

// QImage's comparison also demands equal pixel formats, so the file is converted to the format in
// which the program holds its bitmaps.
QImage Resource(const QString& path) {
    return QImage(path).convertToFormat(QImage::Format_ARGB32_Premultiplied);
}

TEST_P(SpokenLanguage, ChoosesTheLanguageOfTheLocale) {
    EXPECT_EQ(platform::CurrentLanguage(), GetParam().expected);
}

// The & characters are part of the compared texts because QAction::text() keeps the mnemonic
// marker.
TEST_P(SpokenLanguage, TheWindowSpeaksIt) {
    const QList<QAction*> menu = dlg->GetSystemMenu()->actions();
    ASSERT_FALSE(menu.isEmpty());
    EXPECT_EQ(menu.back()->text(), Expected("关于 Quillfen(&A)...", "&About Quillfen..."));
    EXPECT_EQ(menu.front()->text(), Expected("最小化(&N)", "Mi&nimize"));
    EXPECT_EQ(dlg->m_btnStart.accessibleName(), Expected("开始", "Start"));
    EXPECT_EQ(dlg->m_btnExit.toolTip(), Expected("询问后退出游戏；按 Esc 键立即退出",
                                                 "Exit the game after asking; Esc exits at once"));
}

// Each of the three buttons is checked in a different state: normal, selected and disabled. The
// last check passes just a number, so the loader itself must pick the folder from the current
// language.
TEST_P(SpokenLanguage, TheButtonFacesAndTheStripAreDrawnInIt) {
    const QString folder = English() ? QStringLiteral(":/en/bitmap/") : QStringLiteral(":/bitmap/");
    EXPECT_EQ(dlg->m_btnStart.m_bitmap, Resource(folder + QStringLiteral("140")));
    EXPECT_EQ(dlg->m_btnExit.m_bitmapSel, Resource(folder + QStringLiteral("134")));
    EXPECT_EQ(dlg->m_btnSetting.m_bitmapDisabled, Resource(folder + QStringLiteral("184")));
    EXPECT_EQ(platform::LoadBitmapResource(151), Resource(folder + QStringLiteral("151")));
}

// The dialog is never run: its caption and texts must be in the right language as soon as it is
// constructed.
TEST_P(SpokenLanguage, TheSettingsDialogSpeaksIt) {
    CSettingDlg settings(dlg.get());
    EXPECT_EQ(settings.windowTitle(), Expected("设置", "Settings"));
    auto* first = qobject_cast<QAbstractButton*>(settings.GetDlgItem(IDC_FIRST_HAND));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->text(), Expected("先手", "Play first"));
    auto* kavrel = qobject_cast<QAbstractButton*>(settings.GetDlgItem(IDC_OPPONENT_KAVREL));
    ASSERT_NE(kavrel, nullptr);
    EXPECT_EQ(kavrel->text(), Expected("Kavrel-战斗力65", "Kavrel - strength 65"));
}

// The reply has to be in place before the click that raises the question, and it is No, so the
// program is not told to quit.
TEST_P(SpokenLanguage, TheExitQuestionAsksInIt) {
    answer = platform::IDNO;
    ClickButton(dlg->m_btnExit);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, Expected("退出吗？", "Exit the game?"));
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Tessaroll"));  // a name, in every language
}

TEST_P(SpokenLanguage, TheEndOfGameMessagesSpeakIt) {
    // Black and white stones alternate, black first. Black gets (0,0) to (3,0), and the click on
    // (4,0) completes five in a row; white has just three together, at (0,14) to (2,14).
    const std::vector<CellPos> humanFour = {{0, 0}, {0, 14}, {1, 0}, {1, 14},
                                            {2, 0}, {2, 14}, {3, 0}, {14, 14}};
    Start();
    Play(humanFour);
    ClickCell(4, 0);
    FinishJingle();
    // Here white, the computer, gets (5,10) to (8,10), while black's stones lie two apart. The
    // click on (14,0) blocks nothing, so the computer completes its five in reply.
    const std::vector<CellPos> computerFour = {{0, 0}, {5, 10}, {0, 2}, {6, 10},
                                               {0, 4}, {7, 10}, {0, 6}, {8, 10}};
    Start();
    Play(computerFour);
    ClickCell(14, 0);
    FinishJingle();
    // Both games are played in one window and their messages gather in order: the win first, then
    // the loss.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, Expected("恭喜，你赢得了游戏!", "Congratulations, you won the game!"));
    EXPECT_EQ(boxes[1].text,
              Expected("抱歉，你输掉了游戏，继续努力!", "Sorry, you lost the game. Keep trying!"));
}

// The real box: the words on its buttons are Qt's own, from Qt's translation.
TEST_P(SpokenLanguage, TheMessageBoxButtonsSpeakIt) {
    // Without a responder the call opens a real QMessageBox, which blocks until a button is
    // pressed.
    platform::SetMessageBoxResponder({});
    QStringList labels;
    // Queued before the blocking call below and run by the box's own event loop, when the box is
    // already the active modal widget.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        for (QAbstractButton* b : box->buttons()) {
            labels << b->text();
            EXPECT_TRUE(b->icon().isNull()) << b->text().toStdString();
        }
        ASSERT_NE(box->escapeButton(), nullptr);
        box->escapeButton()->click();  // No
    });
    EXPECT_EQ(platform::MessageBox(dlg.get(), QStringLiteral("x"), QStringLiteral("Tessaroll"),
                                   platform::MB_YESNO),
              platform::IDNO);
    // The order of the buttons depends on the platform's style, so both lists are compared sorted.
    // 否 (U+5426) comes before 是 (U+662F), just as &No comes before &Yes.
    labels.sort();
    const QStringList expected =
        English() ? QStringList{QStringLiteral("&No"), QStringLiteral("&Yes")}
                  : QStringList{QStringLiteral("否(&N)"), QStringLiteral("是(&Y)")};
    EXPECT_EQ(labels, expected);
}

INSTANTIATE_TEST_SUITE_P(Locales, SpokenLanguage, ::testing::ValuesIn(LOCALE_CASES),
                         [](const ::testing::TestParamInfo<LocaleCase>& param) {
                             // Becomes part of the test's name, so each case needs a unique name
                             // made of letters, digits and underscores, hence "CUtf8" for C.UTF-8.
                             return std::string(param.param.name);
                         });

}  // namespace
