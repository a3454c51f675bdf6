#include <gtest/gtest.h>

#include <QApplication>
#include <cstdlib>

#include "app/ReaderApp.h"
#include "support/TempDir.h"

// libspeechd finds each line of a reply with strstr over the rest of it, and ASan's check of
// strstr reads all that rest: speech-dispatcher's list of some 10,000 voices then takes
// minutes instead of a second (the speech chain test). The reader's own code calls no strstr.
extern "C" const char* __asan_default_options() { return "intercept_strstr=0"; }

int main(int argc, char** argv) {
    testing_support::IsolateUserFolders();
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
#ifdef QUIREL_FAKE_TTS_DIR
    // Read aloud speaks to the tests' fake engine, which outranks any installed one.
    setenv("QT_PLUGIN_PATH", QUIREL_FAKE_TTS_DIR, 1);
#endif
    ::testing::InitGoogleTest(&argc, argv);
    QApplication application(argc, argv);
    QApplication::setQuitOnLastWindowClosed(false);
    app::InitResources();
    return RUN_ALL_TESTS();
}
