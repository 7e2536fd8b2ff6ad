// Entry point of the test programs that need a QApplication. They run headless: on Qt's
// offscreen platform unless a platform was chosen (test discovery runs them at build time too),
// in the program's own Chinese whatever the machine's language, unless a test chooses another.
#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "platform/language/language.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    platform::UseLanguage(platform::Language::Chinese);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
