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

// A note of the document: the id of the element that holds it (a block, or the block around
// an inline element of that id) and its text with the inline codes of its links.
struct ContentNote {
    std::string id;
    std::u16string text;
    bool marked = false;  // the element is marked as a note, not only linked to as one
};

// A link to name tag `tag` that reads as a note reference: marked as one, or only looking
// like one (its text is a note's mark).
struct ContentNoteReference {
    char16_t tag = 0;
    bool marked = false;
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
    // The notes met: every element marked as one (an aside note only here, as it is kept
    // out of `text`) and every element whose id ContentNames::IsNoteTarget names.
    std::vector<ContentNote> notes;
    std::vector<ContentNoteReference> noteReferences;
    // The classes the root and body carry, space-separated, for the style sheets to match.
    std::string rootClasses;
    // The document has more tags than kMostTags and was not read: nothing else is set.
    bool tooLarge = false;
    // The document was not well-formed and was read with the HTML parser's repairs.
    bool repaired = false;
};

// The most tags a document may have: the parsed tree costs some 35 times the markup (a
// 60 MB chapter of "<p>a</p>" took 2 GB), and no real chapter comes near this.
inline constexpr std::size_t kMostTags = 1'000'000;

// `names` is used for the length of the call.
ContentText ContentToText(const xmlNode* root, ContentNames& names, const ContentOptions& options);
// Parses `bytes` first (XHTML, else HTML); an empty text for bytes that are neither, and
// nothing but tooLarge for a document of more than kMostTags tags.
ContentText ContentToText(std::string_view bytes, ContentNames& names,
                          const ContentOptions& options);

}  // namespace formats
