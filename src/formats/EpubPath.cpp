#include "formats/EpubPath.h"

#include <vector>

#include "platform/AsciiCase.h"

namespace formats {
namespace {

int HexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A scheme is letters, digits, '+', '-' or '.' before the first ':', starting with a letter.
bool HasScheme(std::string_view href) {
    const std::size_t colon = href.find(':');
    if (colon == std::string_view::npos || colon == 0) return false;
    // A colon after the first slash belongs to a file name, so "text/a:b.html" is still a relative
    // path.
    const std::size_t slash = href.find('/');
    return slash == std::string_view::npos || colon < slash;
}


}  // namespace

std::string PercentDecoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A '%' without two hex digits after it is kept as it stands; "%20" gives 2 * 16 + 0 = 32,
        // a space.
        if (text[i] == '%' && i + 2 < text.size() && HexValue(text[i + 1]) >= 0 &&
            HexValue(text[i + 2]) >= 0) {
            out.push_back(static_cast<char>(HexValue(text[i + 1]) * 16 + HexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(text[i]);
        }
    }
    return out;
}

std::optional<std::string> NormalizedPath(std::string_view path) {
    std::vector<std::string_view> parts;
    std::size_t at = 0;
    while (at <= path.size()) {
        std::size_t slash = path.find('/', at);
        if (slash == std::string_view::npos) slash = path.size();
        const std::string_view part = path.substr(at, slash - at);
        if (part == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        at = slash + 1;
    }
    std::string joined;
    for (const std::string_view part : parts) {
        if (!joined.empty()) joined.push_back('/');
        joined.append(part);
    }
    return joined;
}

std::optional<EpubTarget> ResolveHref(std::string_view base, std::string_view href) {
    if (HasScheme(href)) return std::nullopt;
    EpubTarget target;
    const std::size_t hash = href.find('#');
    if (hash != std::string_view::npos) {
        target.fragment = PercentDecoded(href.substr(hash + 1));
        href = href.substr(0, hash);
    }
    if (href.empty()) return target;
    const std::string path = PercentDecoded(href);
    const std::size_t slash = base.rfind('/');
    const std::string folder(path.starts_with('/') || slash == std::string_view::npos
                                 ? std::string_view()
                                 : base.substr(0, slash + 1));
    const std::optional<std::string> member = NormalizedPath(folder + path);
    if (!member || member->empty()) return std::nullopt;
    target.member = *member;
    return target;
}

bool IsWebAddress(std::string_view href) {
    const std::string lower = platform::AsciiLower(href.substr(0, 8));
    return lower.starts_with("http://") || lower.starts_with("https://") ||
           lower.starts_with("mailto:");
}

}  // namespace formats
