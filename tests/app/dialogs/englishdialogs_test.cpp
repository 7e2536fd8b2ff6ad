// The About box and the settings dialog in English: every text is translated, drawn by the
// dialog face, and has room in its control; a radio button that needs more room than the
// template gave it grows to the right, and stays inside its group box.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>

#include "app/dialogs/aboutdlg.h"
#include "app/dialogs/settingdlg.h"
#include "dialogtestsupport.h"
#include "platform/language/language.h"

namespace {

class EnglishDialogs : public ::testing::Test {
protected:
    void SetUp() override { platform::UseLanguage(platform::Language::English); }
    void TearDown() override { platform::UseLanguage(platform::Language::Chinese); }
};

bool HasChinese(const QString& text) {
    for (const QChar c : text)
        if (c.unicode() >= 0x3000) return true;
    return false;
}

// Every button and label of `dialog`, and its group boxes' titles, in English and fitting.
void ExpectEnglishThatFits(const QWidget& dialog) {
    EXPECT_FALSE(HasChinese(dialog.windowTitle())) << qPrintable(dialog.windowTitle());
    for (const QAbstractButton* button : dialog.findChildren<QAbstractButton*>()) {
        SCOPED_TRACE(button->text().toStdString());
        EXPECT_FALSE(button->text().isEmpty());
        EXPECT_FALSE(HasChinese(button->text()));
        EXPECT_TRUE(FaceDrawsEveryCharacter(button->font(), button->text()));
        EXPECT_TRUE(TextFits(*button, button->text()));
        EXPECT_TRUE(dialog.rect().contains(button->geometry()));
    }
    for (const QLabel* label : dialog.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) continue;  // the icon
        SCOPED_TRACE(label->text().toStdString());
        EXPECT_FALSE(HasChinese(label->text()));
        EXPECT_TRUE(TextFits(*label, label->text()));
    }
    for (const QGroupBox* box : dialog.findChildren<QGroupBox*>()) {
        SCOPED_TRACE(box->title().toStdString());
        EXPECT_FALSE(HasChinese(box->title()));
        EXPECT_LT(QFontMetrics(box->font()).horizontalAdvance(box->title()), box->width() - 16);
    }
}

TEST_F(EnglishDialogs, TheAboutBoxIsEnglishAndEveryTextFits) {
    CAboutDlg about;
    EXPECT_EQ(about.windowTitle(), QStringLiteral("About Quillfen"));
    ExpectEnglishThatFits(about);
}

TEST_F(EnglishDialogs, TheSettingsDialogIsEnglishAndEveryTextFits) {
    CSettingDlg settings;
    EXPECT_EQ(settings.windowTitle(), QStringLiteral("Settings"));
    ExpectEnglishThatFits(settings);
}

// The opponents keep their names; their strength is said in English.
TEST_F(EnglishDialogs, TheOpponentsKeepTheirNames) {
    CSettingDlg settings;
    const std::pair<int, const char*> opponents[] = {
        {IDC_OPPONENT_KAVREL, "Kavrel - strength 65"},
        {IDC_OPPONENT_ONDASSE, "Ondasse - strength 70"},
        {IDC_OPPONENT_PRELWYN, "Prelwyn - strength 85"},
        {IDC_OPPONENT_JASTIMOR, "Jastimor - strength 95"},
        {IDC_OPPONENT_ULVETH, "Ulveth - strength 100"},
    };
    for (const auto& [id, text] : opponents) {
        auto* radio = qobject_cast<QAbstractButton*>(settings.GetDlgItem(id));
        ASSERT_NE(radio, nullptr);
        EXPECT_EQ(radio->text(), QString::fromLatin1(text));
    }
}

// A radio button grows only to the right, within the group box that frames it.
TEST_F(EnglishDialogs, RadioButtonsStayInsideTheirGroupBoxes) {
    CSettingDlg settings;
    const auto boxes = settings.findChildren<QGroupBox*>();
    ASSERT_EQ(boxes.size(), 2);
    const std::pair<int, int> placed[] = {{IDC_FIRST_HAND, 0},       {IDC_SECOND_HAND, 0},
                                          {IDC_OPPONENT_KAVREL, 1},  {IDC_OPPONENT_ONDASSE, 1},
                                          {IDC_OPPONENT_PRELWYN, 1}, {IDC_OPPONENT_JASTIMOR, 1},
                                          {IDC_OPPONENT_ULVETH, 1}};
    for (const auto& [id, box] : placed) {
        SCOPED_TRACE(id);
        const QWidget* radio = settings.GetDlgItem(id);
        ASSERT_NE(radio, nullptr);
        EXPECT_TRUE(boxes[box]->geometry().contains(radio->geometry()));
    }
}

}  // namespace
