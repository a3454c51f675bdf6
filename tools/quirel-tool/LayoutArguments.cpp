#include "LayoutArguments.h"

#include <charconv>
#include <cstdio>
#include <string>

#include "platform/FixedFontMetrics.h"
#include "ToolCommand.h"


namespace tool {
namespace {

using Setting = std::uint32_t settings::ReaderSettings::*;

// One option that stores a plain number: its name, its range with both ends included, and the
// setting it writes. The member pointer lets a single branch of TakeOption serve every row, so a
// further option of this kind needs only a row in the table.
struct SettingOption {
    std::string_view name;
    std::int64_t low;
    std::int64_t high;
    Setting field;
};

constexpr SettingOption kSettingOptions[] = {
    {"--display", 0, 2, &settings::ReaderSettings::Display},
    {"--font-size", 0, 14, &settings::ReaderSettings::FontSize},
    {"--char-space", 0, 1000, &settings::ReaderSettings::CharSpace},
    {"--line-space", 0, 1000, &settings::ReaderSettings::LineSpace},
    {"--smart-cr", 0, 1, &settings::ReaderSettings::SmartCR},
    {"--no-line-feed", 0, 1, &settings::ReaderSettings::Justify},
    {"--line-breaking", 0, 1, &settings::ReaderSettings::LineBreakRules},
    {"--hyphenate", 0, 1, &settings::ReaderSettings::Hyphenate},
    {"--margins", 0, 100, &settings::ReaderSettings::PageMargin},
    {"--line-length", 0, 1000, &settings::ReaderSettings::LineLength},
    {"--two-pages", 0, 1, &settings::ReaderSettings::TwoPages},
    {"--text-book-page", 0, 1, &settings::ReaderSettings::TextBookPage},
};

constexpr std::int64_t kLargestPage = 20000;
constexpr std::int64_t kLargestMeasure = 1000;

bool UsageError(std::string_view option, const char* what) {
    std::fprintf(stderr, "quirel-tool: %.*s %s\n", static_cast<int>(option.size()),
                 option.data(), what);
    return false;
}

// W:H, a page area in pixels.
bool ParsePageArea(std::string_view text, platform::Size& out) {
    // Each side must be a whole number, so "240:294" passes and "240:294:1" fails on its second
    // half.
    std::size_t colon = text.find(':');
    std::int64_t width = 0, height = 0;
    if (colon == std::string_view::npos || !ParseNumber(text.substr(0, colon), 1, kLargestPage, width) ||
        !ParseNumber(text.substr(colon + 1), 1, kLargestPage, height))
        return false;
    out = {static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
    return true;
}

// N:W:H, each a number of pixels.
bool ParseMetrics(std::string_view text, FixedMetricsSpec& out) {
    // For "8:16:18" the colons are at 1 and 4, which gives 8, then the two units from 2 as 16,
    // then 18. A fourth part would stay in the last piece and make it fail.
    std::size_t first = text.find(':');
    std::size_t second = first == std::string_view::npos ? first : text.find(':', first + 1);
    if (second == std::string_view::npos) return false;
    std::int64_t narrow = 0, width = 0, height = 0;
    if (!ParseNumber(text.substr(0, first), 0, kLargestMeasure, narrow) ||
        !ParseNumber(text.substr(first + 1, second - first - 1), 0, kLargestMeasure, width) ||
        !ParseNumber(text.substr(second + 1), 0, kLargestMeasure, height))
        return false;
    out.narrow = static_cast<std::int32_t>(narrow);
    out.ideograph = {static_cast<std::int32_t>(width), static_cast<std::int32_t>(height)};
    return true;
}

// One layout option at args[i] with its value at args[i + 1]; false when args[i] is not a
// layout option. `bad` is set when it is one but its value is wrong or missing.
bool TakeOption(std::span<const std::string_view> args, std::size_t& i, LayoutArguments& out,
                bool& bad) {
    std::string_view name = args[i];
    const SettingOption* setting = nullptr;
    for (const SettingOption& o : kSettingOptions)
        if (o.name == name) setting = &o;
    bool known = setting || name == "--width" || name == "--height" || name == "--font" ||
                 name == "--metrics" || name == "--relayout-from";
    if (!known) return false;
    // Stays set until a branch has stored its value, so each early return below reports the fault
    // without setting it again.
    bad = true;
    // Moves `i` on to the value, so the caller's loop goes on after it. The comma drops the false
    // of UsageError and returns true: the option was known, though its value is missing.
    if (++i == args.size()) return UsageError(name, "needs a value"), true;
    std::string_view value = args[i];
    std::int64_t number = 0;
    if (setting) {
        if (!ParseNumber(value, setting->low, setting->high, number))
            return UsageError(name, "is out of range"), true;
        out.settings.*(setting->field) = static_cast<std::uint32_t>(number);
    } else if (name == "--font") {
        if (value.empty()) return UsageError(name, "needs a name"), true;
        out.settings.FontName = std::string(value);
    } else if (name == "--metrics") {
        FixedMetricsSpec spec;
        if (!ParseMetrics(value, spec)) return UsageError(name, "needs N:W:H in pixels"), true;
        out.metrics = spec;
    } else if (name == "--relayout-from") {
        platform::Size area;
        if (!ParsePageArea(value, area)) return UsageError(name, "needs W:H, each from 1 to 20000"), true;
        out.relayoutFrom = area;
    } else {
        if (!ParseNumber(value, 1, kLargestPage, number))
            return UsageError(name, "needs a number of pixels from 1 to 20000"), true;
        (name == "--width" ? out.width : out.height) = static_cast<std::int32_t>(number);
    }
    bad = false;
    return true;
}

}  // namespace

// `out` is written before the range is checked, so after a false it may hold a number outside the
// range. The callers in this file parse into locals and copy them only on success.
bool ParseNumber(std::string_view text, std::int64_t low, std::int64_t high, std::int64_t& out) {
    const char* end = text.data() + text.size();
    auto [at, error] = std::from_chars(text.data(), end, out);
    return error == std::errc{} && at == end && !text.empty() && out >= low && out <= high;
}

// "--encode 3" is no layout option, so both parts go to `rest` side by side and the second parser
// still finds the value after its name. "--utf16" is refused there as unknown.
bool ParseLayoutArguments(std::span<const std::string_view> args, LayoutArguments& out) {
    std::vector<std::string_view> rest;
    for (std::size_t i = 0; i < args.size(); ++i) {
        bool bad = false;
        if (TakeOption(args, i, out, bad)) {
            if (bad) return false;
            continue;
        }
        rest.push_back(args[i]);
    }
    return ParseBookArguments(rest, false, out.book);
}


// The caller owns `metrics` because the session is handed a reference to the object; it has to
// stay alive for as long as the session may measure text.
int LoadAndLayOut(const LayoutArguments& args, QtSession& qt, ToolBook& book,
                  std::unique_ptr<platform::FontMetrics>& metrics) {
    metrics = args.metrics
                  ? std::make_unique<platform::FixedFontMetrics>(args.metrics->narrow,
                                                               args.metrics->ideograph)
                  : qt.MakeMetrics();
    if (!metrics) return kExitUsage;
    book.session.SetFonts(*metrics);
    const platform::Rect asked{0, 0, args.width, args.height};
    // With "--relayout-from 300:400" and 240 x 294 asked, the book opens at 300 x 400 and is then
    // laid out again at 240 x 294. Without the option this is already the size asked, and no
    // second layout is needed.
    const platform::Size first = args.relayoutFrom.value_or(platform::Size{args.width, args.height});
    book.session.SetPageArea({0, 0, first.width, first.height});
    if (!LoadBook(args.book, book)) return kExitRefused;
    if (args.relayoutFrom) {
        book.session.SetPageArea(asked);
        book.session.Relayout();
    }
    return kExitOk;
}

}  // namespace tool
