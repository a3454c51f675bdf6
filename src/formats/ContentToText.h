#pragma once
// One content document of a markup book (XHTML, or HTML that is not well formed) turned
// into book text with inline codes: block elements end lines, headings stand out with a
// blank line around them, list items get their bullet or number, table cells of a row are
// set apart, ids become name tags, links and pictures their codes, hr a rule, ruby its base
// with or without the reading. CSS is not read, but for the writing mode of the root.

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <libxml/tree.h>

#include "formats/ContentNames.h"

namespace formats {

struct ContentOptions {
    // Ruby readings in full-width parentheses after their base; off, the base alone.
    bool rubyReadings = true;
    // The book's language, for the elements that name none of their own.
    std::string language;
};

// A heading found in the document: its level (1-6), its text and where its name tag starts.
struct ContentHeading {
    std::uint32_t level = 1;
    std::u16string title;
    std::uint32_t offset = 0;
};

struct ContentText {
    std::u16string text;  // without a final 0 unit
    std::vector<ContentHeading> headings;
    // Every name tag placed, with the offset where its start code begins, in text order.
    std::vector<std::pair<char16_t, std::uint32_t>> tags;
    // The root or body asks for vertical writing (writing-mode: vertical-rl), and for
    // upright letters in vertical lines (text-orientation: upright).
    bool vertical = false;
    bool upright = false;
    // The classes the root and body carry, space-separated, for the style sheets to match.
    std::string rootClasses;
    // The document was not well-formed and was read with the HTML parser's repairs.
    bool repaired = false;
};

// `names` is used for the length of the call.
ContentText ContentToText(const xmlNode* root, ContentNames& names, const ContentOptions& options);
// Parses `bytes` first (XHTML, else HTML); an empty text for bytes that are neither.
ContentText ContentToText(std::string_view bytes, ContentNames& names,
                          const ContentOptions& options);

}  // namespace formats
