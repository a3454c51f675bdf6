/*
 * Checks how a window's place is kept as text and how it is brought back onto a screen. Format and
 * Parse turn a rectangle and a maximized flag into one string and back, and Save and Load carry
 * that string through the registry. PlaceOnScreens needs only the placement and a list of screens,
 * so its cases use no registry.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/FileRegistry.h"
#include "settings/RegPath.h"
#include "settings/WindowPlacement.h"
#include "support/TempDir.h"

namespace {

using platform::Rect;
using settings::WindowPlacement;

TEST(WindowPlacementValue, ReadsBackWhatWasStoredAndRefusesWhatNoWindowCouldBe) {
    const WindowPlacement placed{{-40, 30, 1160, 830}, true};
    // The text holds width and height, not the right and bottom edges: 1160 less -40 gives 1200,
    // and 830 less 30 gives 800.
    EXPECT_EQ(placed.Format(), "-40,30,1200,800,1");
    EXPECT_EQ(WindowPlacement::Parse(placed.Format()), placed);
    // Parse wants exactly five numbers without spaces, the last being 0 or 1. It refuses 2000000
    // although that fits an int, so its range is narrower than the type.
    for (const char* bad : {"", "1,2,300,400", "1,2,300,400,0,9", "1,2,300,400,2", "1,2,-300,400,0",
                            "1,2,30,400,0", "1, 2,300,400,0", "1,2,300,400,0 ", "x,2,300,400,0",
                            "99999999999,2,300,400,0", "-2147483648,2,300,400,0", "2000000,2,300,400,0"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(WindowPlacement::Parse(bad), std::nullopt);
    }
}

TEST(WindowPlacementValue, IsKeptUnderTheSettingsKey) {
    testing_support::TempDir dir;
    const std::string file = dir.File("registry.reg");
    {
        platform::FileRegistry registry(file);
        EXPECT_EQ(WindowPlacement::Load(registry), std::nullopt);
        // The extra parentheses keep the macro from splitting the braces at their commas.
        ASSERT_TRUE((WindowPlacement{{10, 20, 810, 620}, false}.Save(registry)));
    }
    platform::FileRegistry later(file);
    std::string text;
    ASSERT_TRUE(settings::RegPath::ReadString(
        later, "HKCU\\Software\\Vantorel\\Quirel\\Ver1.0\\WindowPlacement", text));
    EXPECT_EQ(text, "10,20,800,600,0");
    EXPECT_EQ(WindowPlacement::Load(later), (WindowPlacement{{10, 20, 810, 620}, false}));
}

struct PlaceCase {
    const char* what;
    Rect window;
    Rect expected;
};

// A window that fits keeps its size and only moves: one from 3000 to 3800 must end at 3286, so it
// starts at 3286 - 800 = 2486. The straddling one has 166 of its width on the first screen and 634
// on the second, so it goes to the second.
TEST(PlaceOnScreens, PullsAWindowOffTheScreensBackOntoOne) {
    // A laptop panel and a larger monitor to its right.
    const std::vector<Rect> screens = {{0, 0, 1366, 740}, {1366, 0, 3286, 1080}};
    const std::vector<PlaceCase> cases = {
        {"wholly on a screen: unchanged", {100, 50, 900, 650}, {100, 50, 900, 650}},
        {"on the second screen: unchanged", {2000, 100, 2800, 900}, {2000, 100, 2800, 900}},
        {"half off the right edge", {3000, 100, 3800, 900}, {2486, 100, 3286, 900}},
        {"above the top", {200, -500, 1000, 100}, {200, 0, 1000, 600}},
        {"straddling: onto the screen it covers most", {1200, 100, 2000, 700}, {1366, 100, 2166, 700}},
        {"on a monitor gone: the primary", {5000, 2000, 5800, 2600}, {566, 140, 1366, 740}},
        {"larger than the screen: made to fit", {-50, -50, 1950, 1150}, {0, 0, 1366, 740}},
    };
    for (const PlaceCase& c : cases) {
        SCOPED_TRACE(c.what);
        const WindowPlacement placed = settings::PlaceOnScreens({c.window, true}, screens);
        EXPECT_EQ(placed.normal, c.expected);
        EXPECT_TRUE(placed.maximized);
    }
    EXPECT_EQ(settings::PlaceOnScreens({{5000, 0, 5800, 600}, false}, {}).normal,
              (Rect{5000, 0, 5800, 600}))
        << "no screens known: left as it is";
}

}  // namespace
