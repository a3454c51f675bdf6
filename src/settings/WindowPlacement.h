#pragma once
// Where the main window was at the end of the last run: its area when neither maximised
// nor full screen, and whether it was maximised. Kept as the string value
// "WindowPlacement" under the settings key, "left,top,width,height,maximised" in pixels
// ("160,120,960,720,0"). Full screen is not kept: the FullScreen setting decides it.

#include <optional>
#include <span>
#include <string>

#include "platform/Rect.h"
#include "platform/Registry.h"

namespace settings {

struct WindowPlacement {
    platform::Rect normal;  // the window's own area, without the desktop's frame
    bool maximized = false;

    bool operator==(const WindowPlacement&) const = default;

    // Nothing when the value is absent or is not five numbers of a window that could be.
    static std::optional<WindowPlacement> Parse(std::string_view text);
    std::string Format() const;
    static std::optional<WindowPlacement> Load(platform::Registry& registry);
    bool Save(platform::Registry& registry) const;
};

// The placement moved wholly onto the screen it overlaps most, or onto the first screen
// when it overlaps none (a monitor unplugged since), and made no larger than that screen.
// `screens` are the screens' usable areas, the primary first; with none it is unchanged.
WindowPlacement PlaceOnScreens(WindowPlacement placement, std::span<const platform::Rect> screens);

}  // namespace settings
