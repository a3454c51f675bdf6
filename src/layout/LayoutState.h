#pragma once
// Where one layout pass stands in the text: the tokenizer's fields, shared by pagination,
// painting and hit testing. Offsets count 16-bit units of the book text.

#include <cstdint>

#include "layout/StyleCodes.h"
#include "layout/TokenKind.h"
#include "layout/UnicodeClasses.h"
#include "platform/ColorRef.h"

namespace layout {

struct LayoutState {
    std::uint32_t scanPos = 0;     // the next unit to read
    std::uint32_t scanEnd = 0;     // end of the pass's range, exclusive
    std::uint32_t tokenStart = 0;  // the caller sets it to scanPos before each token
    std::uint32_t tokenEnd = 0;    // just after the last character; Space, Wide, Word only
    TokenKind tokenKind = TokenKind::None;
    std::int32_t tokenWidth = 0;   // advance along the line
    std::int32_t tokenHeight = 0;  // extent across the line
    bool breakAfter = false;       // the line ends after this token
    std::int32_t lineHeight = 0;   // of the line being built
    std::uint16_t pictureIndex = 0;
    std::int32_t linkState = 0;    // 0 outside a link, else the link's argument + 1
    bool linkToChapter = false;    // the last link start was a chapter link
    platform::ColorRef textColor = 0;
    bool commaSeen = false;        // a comma mark was met since the last line end
    // Under unicode rules, of the text token just read: the line-breaking class of its
    // first and last bases, which say whether a line may end before or after it.
    BreakClass firstBreak = BreakClass::AL;
    BreakClass lastBreak = BreakClass::AL;
    // A word cut at a hyphenation point to end its line: the hyphen drawn after its units
    // (it is not in the text), else 0.
    char16_t hyphen = 0;
    // The token is the rest of the word cut before it, and starts the next line.
    bool restOfCut = false;
    // The style codes read so far (a markup book's; plain text has none).
    StyleState style;

    // The state at the start of a range, with the colour and link state in force there.
    void Begin(std::uint32_t start, std::uint32_t end, std::int32_t baseLineHeight,
               std::int32_t link, platform::ColorRef color, const StyleState& styles = {}) {
        scanPos = tokenStart = start;
        scanEnd = end;
        lineHeight = baseLineHeight;
        tokenKind = TokenKind::None;
        linkState = link;
        textColor = color;
        style = styles;
    }
};

}  // namespace layout
