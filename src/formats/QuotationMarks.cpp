#include "formats/QuotationMarks.h"

#include <array>
#include <cctype>

namespace formats {
namespace {

struct LanguageMarks {
    std::string_view language;  // a primary tag, or a tag with its script or region
    QuotationMarks outer;
    QuotationMarks inner;
};

const std::array<LanguageMarks, 9>& Table() {
    static const std::array<LanguageMarks, 9> table = {{
        {"fr", {u"«\u00A0", u"\u00A0»"}, {u"“", u"”"}},
        {"de", {u"„", u"“"}, {u"‚", u"‘"}},
        {"ru", {u"«", u"»"}, {u"„", u"“"}},
        {"ja", {u"「", u"」"}, {u"『", u"』"}},
        {"zh-hant", {u"「", u"」"}, {u"『", u"』"}},
        {"zh-tw", {u"「", u"」"}, {u"『", u"』"}},
        {"zh-hk", {u"「", u"」"}, {u"『", u"』"}},
        {"zh", {u"“", u"”"}, {u"‘", u"’"}},
        {"es", {u"«", u"»"}, {u"“", u"”"}},
    }};
    return table;
}

std::string Lowered(std::string_view text) {
    std::string lowered;
    for (char c : text) lowered += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lowered;
}

// `tag` is `prefix`, or begins with it and a subtag after it.
bool Starts(const std::string& tag, std::string_view prefix) {
    return tag.starts_with(prefix) && (tag.size() == prefix.size() || tag[prefix.size()] == '-');
}

}  // namespace

QuotationMarks QuotationMarksFor(std::string_view language, int nesting) {
    const std::string tag = Lowered(language);
    for (const LanguageMarks& marks : Table()) {
        // zh-Hant-TW and zh-TW are both written with corner brackets.
        const bool matches = Starts(tag, marks.language) ||
                             (marks.language.starts_with("zh-") && Starts(tag, "zh") &&
                              tag.find(marks.language.substr(2)) != std::string::npos);
        if (matches) return nesting % 2 == 0 ? marks.outer : marks.inner;
    }
    return nesting % 2 == 0 ? QuotationMarks{u"“", u"”"} : QuotationMarks{u"‘", u"’"};
}

}  // namespace formats
