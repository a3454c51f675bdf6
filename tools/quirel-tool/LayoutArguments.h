#pragma once
// What the layout subcommands (pages, render) share: the page area, the settings that
// change the layout, the font measures, and laying the book out as the reader does.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "BookLoading.h"
#include "QtSession.h"
#include "platform/FontMetrics.h"
#include "settings/ReaderSettings.h"

namespace tool {

struct FixedMetricsSpec {
    std::int32_t narrow = 0;
    platform::Size ideograph;
};

struct LayoutArguments {
    BookArguments book;
    std::int32_t width = 240;  // the main window's client area, in pixels
    std::int32_t height = 294;
    settings::ReaderSettings settings;  // the reader's defaults, changed by the options
    std::optional<FixedMetricsSpec> metrics;  // none: the real fonts of this machine
    // A page area laid out first, as a window shown at one size and resized to another.
    std::optional<platform::Size> relayoutFrom;
};

// The usage text of the layout options.
inline constexpr std::string_view kLayoutUsage =
    "[--width W] [--height H] [--display 0|1|2] [--font NAME] [--font-size N] "
    "[--char-space N] [--line-space N] [--smart-cr 0|1] [--no-line-feed 0|1] "
    "[--line-breaking 0|1] [--hyphenate 0|1] [--margins TENTHS-OF-EM] [--line-length N] "
    "[--two-pages 0|1] [--text-book-page 0|1] "
    "[--metrics N:W:H] [--relayout-from W:H] [--encode N] [--chapter N] BOOK";

// Takes the layout options out of `args` and gives the rest to ParseBookArguments. Prints
// the fault on stderr and returns false on a usage error.
bool ParseLayoutArguments(std::span<const std::string_view> args, LayoutArguments& out);

// Parses a whole decimal number in [low, high].
bool ParseNumber(std::string_view text, std::int64_t low, std::int64_t high, std::int64_t& out);

// Opens the book in `book` (made over args.settings) and lays it out, measuring with the
// fixed metrics asked for or else with `qt`'s fonts: kExitOk, or the code to exit with.
// `metrics` keeps the fonts for as long as the pages are used.
int LoadAndLayOut(const LayoutArguments& args, QtSession& qt, ToolBook& book,
                  std::unique_ptr<platform::FontMetrics>& metrics);

}  // namespace tool
