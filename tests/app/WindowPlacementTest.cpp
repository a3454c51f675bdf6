// The main window's size, place and maximised state from one run to the next, through the
// registry file, on the offscreen platform's one screen.

#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QElapsedTimer>
#include <QScreen>
#include <functional>

#include "settings/ReaderSettings.h"
#include "settings/RegPath.h"
#include "support/AppFixture.h"

namespace {

using testing_support::AppFixture;

// Checks that a window takes its place from the registry when it starts and writes it back in
// Shutdown. Store puts a text in before StartWindow, and Stored reads what is there afterwards.
// The text is x, y, width, height and a last figure that is 1 for a maximised window, so
// "60,40,500,300,0" is a normal window of 500 by 300.
constexpr const char* kValue = "HKCU\\Software\\Vantorel\\Quirel\\Ver1.0\\WindowPlacement";

class WindowPlacementTest : public AppFixture {
protected:
    void Store(const std::string& text) {
        ASSERT_TRUE(settings::RegPath::WriteString(*registry_, kValue, text));
    }
    std::string Stored() {
        // A new registry object on the same file shows what reached the disk, not what the
        // fixture's object holds.
        platform::FileRegistry registry(registry_->FilePath());
        std::string text = "<missing>";
        settings::RegPath::ReadString(registry, kValue, text);
        return text;
    }
    static QRect Screen() { return QGuiApplication::primaryScreen()->availableGeometry(); }
};

TEST_F(WindowPlacementTest, TheStoredPlaceIsTakenAndAPlaceOffScreenIsPulledBack) {
    const QRect screen = Screen();
    struct Case {
        std::string stored;
        QRect expected;
    };
    // On a screen from x 0 to 799, right() is 799: the stored x is then 2799, and the window is
    // expected at 799 + 1 - 500 = 300, its right edge on the screen's.
    const std::vector<Case> cases = {
        {"60,40,500,300,0", QRect(60, 40, 500, 300)},
        {std::to_string(screen.right() + 2000) + ",50,500,300,0",
         QRect(screen.right() + 1 - 500, 50, 500, 300)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Store(c.stored);
        StartWindow();
        EXPECT_EQ(window_->geometry(), c.expected);
        EXPECT_FALSE(window_->isMaximized());
    }
    // Pulled to the top left corner, where the platform then keeps its frame on screen too.
    Store("-3000,-3000,400,200,0");
    StartWindow();
    EXPECT_TRUE(screen.contains(window_->geometry())) << window_->geometry().x();
    EXPECT_EQ(window_->size(), QSize(400, 200));
}

TEST_F(WindowPlacementTest, AMaximisedWindowComesBackMaximisedWithItsNormalPlaceKept) {
    Store("70,50,420,260,1");
    StartWindow();
    EXPECT_TRUE(window_->isMaximized());
    window_->Shutdown();
    // The four figures are still the normal place, not the size the window had while maximised.
    EXPECT_EQ(Stored(), "70,50,420,260,1");
}

TEST_F(WindowPlacementTest, FullScreenLeftGoesBackToMaximised) {
    Store("70,50,420,260,1");
    StartWindow();
    // Full screen now lies over the maximised state, and both have to survive: the saved text
    // keeps the 1, and leaving full screen shows the window maximised again.
    window_->ApplyFullScreen(true);
    ASSERT_TRUE(window_->isFullScreen());
    window_->Shutdown();
    EXPECT_EQ(Stored(), "70,50,420,260,1") << "saved while full screen";
    window_->ApplyFullScreen(false);
    Pump();
    EXPECT_TRUE(window_->isMaximized());
    EXPECT_FALSE(window_->isFullScreen());
}

TEST_F(WindowPlacementTest, ShutdownKeepsThePlaceBeforeFullScreen) {
    StartWindow();
    // This place is set before full screen begins, so it is the one that Shutdown has to store.
    window_->setGeometry(QRect(30, 20, 480, 320));
    window_->ApplyFullScreen(true);
    ASSERT_TRUE(window_->isFullScreen());
    window_->Shutdown();
    EXPECT_EQ(Stored(), "30,20,480,320,0");

    // With the setting cleared, the new window must come up normal although the last one ended in
    // full screen.
    settings::ReaderSettings::Instance().FullScreen = 0;
    StartWindow();
    EXPECT_FALSE(window_->isFullScreen()) << "full screen follows the setting, not the last run";
    EXPECT_EQ(window_->geometry(), QRect(30, 20, 480, 320));
}

// A reader killed later (no Shutdown) still has the place it was given.
TEST_F(WindowPlacementTest, ANewPlaceIsSavedSoonWithoutShutdown) {
    StartWindow();
    const struct {
        const char* what;
        std::function<void()> change;
        std::string stored;
    } cases[] = {
        {"moved and resized", [this] { window_->setGeometry(QRect(40, 30, 460, 310)); }, "40,30,460,310,0"},
        {"maximised", [this] { window_->showMaximized(); }, "40,30,460,310,1"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.change();
        QElapsedTimer timer;
        timer.start();
        while (Stored() != c.stored && timer.elapsed() < 5000) Pump(50);
        EXPECT_EQ(Stored(), c.stored);
    }
}

}  // namespace
