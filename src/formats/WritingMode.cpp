#include "formats/WritingMode.h"

#include <algorithm>
#include <string>

#include "platform/AsciiCase.h"

namespace formats {
namespace {

constexpr std::string_view kVertical = "writing-mode:vertical-rl";
constexpr std::string_view kUpright = "text-orientation:upright";

// Lower case without white space, so that "Writing-Mode : vertical-rl" matches.
std::string Squeezed(std::string_view text) {
    std::string out = platform::AsciiLower(text);
    out.erase(std::remove_if(out.begin(), out.end(),
                             [](char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }),
              out.end());
    return out;
}

bool NamesRootOrBody(std::string_view selector) {
    for (const std::string_view name : {std::string_view("html"), std::string_view("body")}) {
        for (std::size_t at = selector.find(name); at != std::string_view::npos;
             at = selector.find(name, at + 1)) {
            const bool startsWord = at == 0 || selector[at - 1] == ',' || selector[at - 1] == '>' ||
                                    selector[at - 1] == '}' || selector[at - 1] == '/';
            const std::size_t end = at + name.size();
            const bool endsWord = end == selector.size() || selector[end] == ',' ||
                                  selector[end] == '.' || selector[end] == ':' || selector[end] == '[';
            if (startsWord && endsWord) return true;
        }
    }
    return false;
}

// A selector made of one class, alone or on html or body (".vrtl", "html.vrtl"), that is
// among the space-separated `classes`.
bool NamesRootClass(std::string_view selector, std::string_view classes) {
    for (std::string_view prefix : {"", "html", "body"}) {
        if (selector.substr(0, prefix.size()) != prefix) continue;
        const std::string_view rest = selector.substr(prefix.size());
        if (rest.size() < 2 || rest[0] != '.') continue;
        const std::string_view name = rest.substr(1);
        if (name.find_first_of(".:[>+~,#") != std::string_view::npos) continue;
        for (std::size_t at = 0; at < classes.size();) {
            const std::size_t end = std::min(classes.find(' ', at), classes.size());
            if (classes.substr(at, end - at) == name) return true;
            at = end + 1;
        }
    }
    return false;
}

// Each selector of a rule's comma-separated list.
template <class Test>
bool AnySelector(std::string_view selectors, Test test) {
    for (std::size_t at = 0; at <= selectors.size();) {
        const std::size_t end = std::min(selectors.find(',', at), selectors.size());
        if (test(selectors.substr(at, end - at))) return true;
        at = end + 1;
    }
    return false;
}

// Whether a rule of `css` for the root, the body or one of `rootClasses` holds
// `declaration` (squeezed, lower case).
bool StyleSheetSets(std::string_view css, std::string_view declaration, std::string_view rootClasses) {
    const std::string sheet = Squeezed(css);
    const std::string classes = platform::AsciiLower(rootClasses);
    for (std::size_t at = sheet.find(declaration); at != std::string::npos;
         at = sheet.find(declaration, at + 1)) {
        const std::size_t open = sheet.rfind('{', at);
        if (open == std::string::npos) continue;
        const std::size_t before = sheet.rfind('}', open);
        const std::size_t start = before == std::string::npos ? 0 : before + 1;
        const std::string_view selectors = std::string_view(sheet).substr(start, open - start);
        if (NamesRootOrBody(selectors) ||
            AnySelector(selectors, [&](std::string_view one) { return NamesRootClass(one, classes); }))
            return true;
    }
    return false;
}

}  // namespace

bool StyleIsVertical(std::string_view declarations) {
    return Squeezed(declarations).find(kVertical) != std::string::npos;
}

bool StyleIsUpright(std::string_view declarations) {
    return Squeezed(declarations).find(kUpright) != std::string::npos;
}

bool StyleSheetIsVertical(std::string_view css, std::string_view rootClasses) {
    return StyleSheetSets(css, kVertical, rootClasses);
}

bool StyleSheetIsUpright(std::string_view css, std::string_view rootClasses) {
    return StyleSheetSets(css, kUpright, rootClasses);
}

}  // namespace formats
