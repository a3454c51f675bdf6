/*
 * Detects vertical writing by plain substring search instead of CSS parsing. Both entry points
 * first squeeze the text to lower case without blanks, then look for one fixed declaration; in a
 * style sheet, the selector in front of the enclosing brace must also name html or body.
 */
#include "formats/WritingMode.h"

#include <algorithm>
#include <string>

#include "platform/AsciiCase.h"

namespace formats {
namespace {

// Being searched for as a substring, it also matches behind a prefix, as in
// "-epub-writing-mode:vertical-rl".
constexpr std::string_view kVertical = "writing-mode:vertical-rl";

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
            // So "html>body" and "body.main" match while "tbody" does not; '/' admits a name right
            // after a comment's end.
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

}  // namespace

bool StyleIsVertical(std::string_view declarations) {
    return Squeezed(declarations).find(kVertical) != std::string::npos;
}

bool StyleSheetIsVertical(std::string_view css) {
    const std::string sheet = Squeezed(css);
    for (std::size_t at = sheet.find(kVertical); at != std::string::npos;
         at = sheet.find(kVertical, at + 1)) {
        const std::size_t open = sheet.rfind('{', at);
        if (open == std::string::npos) continue;
        const std::size_t before = sheet.rfind('}', open);
        // In "p{}body{writing-mode:vertical-rl}" the selector runs from after the first '}' to the
        // second '{', giving "body".
        const std::size_t start = before == std::string::npos ? 0 : before + 1;
        if (NamesRootOrBody(std::string_view(sheet).substr(start, open - start))) return true;
    }
    return false;
}

}  // namespace formats
