/*
 * Converts a window placement to and from five comma-separated integers kept as a registry string,
 * and fits a placement onto the screens. Load passes the stored text through Parse, which refuses
 * it whole when one number is out of range. PlaceOnScreens works on its own copy and leaves the
 * registry alone.
 */
#include "settings/WindowPlacement.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>

#include "settings/ReaderSettings.h"
#include "settings/RegPath.h"

namespace settings {
namespace {

// Far beyond any desktop; keeps every sum of a position and a size inside 32 bits.
constexpr std::int32_t kMaxCoordinate = 1 << 20;
constexpr std::int32_t kMinSide = 100;

std::string ValuePath() { return "HKCU\\" + std::string(kSettingsKey) + "\\WindowPlacement"; }

// from_chars skips no spaces and takes no plus sign, so "160, 120,960,720,0" fails. On failure
// `numbers` may be partly filled.
bool ParseNumbers(std::string_view text, std::array<std::int32_t, 5>& numbers) {
    const char* at = text.data();
    const char* end = text.data() + text.size();
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        if (i > 0) {
            if (at == end || *at != ',') return false;
            ++at;
        }
        auto [next, error] = std::from_chars(at, end, numbers[i]);
        if (error != std::errc()) return false;
        at = next;
    }
    // Text left over after the fifth number makes the whole value invalid.
    return at == end;
}

// Rectangles that only touch give a width or height of 0 and count as not overlapping. The product
// is taken in 64 bits.
std::int64_t OverlapArea(const platform::Rect& a, const platform::Rect& b) {
    const std::int64_t width = std::min(a.right, b.right) - std::max(a.left, b.left);
    const std::int64_t height = std::min(a.bottom, b.bottom) - std::max(a.top, b.top);
    return width > 0 && height > 0 ? width * height : 0;
}

// Pulls [start, start + length) inside [low, high), keeping the length when it fits.
std::int32_t Clamp(std::int32_t start, std::int32_t length, std::int32_t low, std::int32_t high) {
    // With start 1800, length 960 and the range 0 to 1920, the result is 960. The outer max lets
    // the low edge win if the length does not fit.
    return std::max(low, std::min(start, high - length));
}

}  // namespace

std::optional<WindowPlacement> WindowPlacement::Parse(std::string_view text) {
    std::array<std::int32_t, 5> n{};
    if (!ParseNumbers(text, n)) return std::nullopt;
    const auto [left, top, width, height, maximized] = n;
    if (left < -kMaxCoordinate || left > kMaxCoordinate) return std::nullopt;
    if (top < -kMaxCoordinate || top > kMaxCoordinate) return std::nullopt;
    if (width < kMinSide || height < kMinSide) return std::nullopt;
    if (width > kMaxCoordinate || height > kMaxCoordinate) return std::nullopt;
    if (maximized != 0 && maximized != 1) return std::nullopt;
    // The text holds sizes but the rectangle holds edges: "160,120,960,720,0" becomes right 1120
    // and bottom 840.
    return WindowPlacement{{left, top, left + width, top + height}, maximized == 1};
}

std::string WindowPlacement::Format() const {
    return std::to_string(normal.left) + "," + std::to_string(normal.top) + "," +
           std::to_string(normal.Width()) + "," + std::to_string(normal.Height()) + "," +
           (maximized ? "1" : "0");
}

std::optional<WindowPlacement> WindowPlacement::Load(platform::Registry& registry) {
    std::string text;
    if (!RegPath::ReadString(registry, ValuePath(), text)) return std::nullopt;
    return Parse(text);
}

bool WindowPlacement::Save(platform::Registry& registry) const {
    return RegPath::WriteString(registry, ValuePath(), Format());
}

WindowPlacement PlaceOnScreens(WindowPlacement placement, std::span<const platform::Rect> screens) {
    if (screens.empty()) return placement;
    const platform::Rect* best = &screens.front();
    std::int64_t bestArea = 0;
    for (const platform::Rect& screen : screens) {
        const std::int64_t area = OverlapArea(placement.normal, screen);
        // The strict comparison keeps the earlier screen on a tie, and the first one when nothing
        // overlaps.
        if (area > bestArea) {
            best = &screen;
            bestArea = area;
        }
    }
    // The size is cut down before the position is found, because Clamp needs the final length.
    const std::int32_t width = std::min(placement.normal.Width(), best->Width());
    const std::int32_t height = std::min(placement.normal.Height(), best->Height());
    const std::int32_t left = Clamp(placement.normal.left, width, best->left, best->right);
    const std::int32_t top = Clamp(placement.normal.top, height, best->top, best->bottom);
    placement.normal = {left, top, left + width, top + height};
    return placement;
}

}  // namespace settings
