#pragma once
// The book text a content document becomes, written the way a browser lays out inline
// text: runs of white space collapse to one space, none at the start of a line, block
// edges end lines without piling up empty ones; inside pre every space and line end stays.

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "layout/StyleCodes.h"

namespace formats {

class ContentWriter {
public:
    // Text as the document holds it; control units never reach the book text, where they
    // would read as inline codes.
    void Text(std::u16string_view text, bool preformatted);
    // An inline code, kept where it stands; it neither starts nor ends a word.
    void Code(std::initializer_list<char16_t> units);
    // A code that starts a span (a link): a pending space goes before it, outside the span.
    void SpanStart(std::initializer_list<char16_t> units);
    // A code that shows something (a picture): it fills the line as text does.
    void Shown(std::initializer_list<char16_t> units);
    // A list item's bullet or number: the line it starts still counts as empty, so that a
    // paragraph inside the item goes on after it, as a browser shows it.
    void Marker(std::u16string_view marker);
    // The run style of the text from here on: its code goes before the next visible unit
    // that is not in that style already, after the space before it.
    void RunStyle(const layout::Code4& code);
    // The block codes of the next line that shows something, placed at its start (after
    // the codes of no width before it), the margins first, as they set where the line
    // starts, and the block's style, whose indent takes room from there; a later call
    // before that line replaces them.
    void BlockStyle(const layout::Code4& style, const layout::Code4& margins);
    // Ends the line unless it is empty; a pending space is dropped.
    void EndLine();
    // EndLine, then one empty line, unless the text is still empty.
    void BlankLine();
    // A line end that always counts (br).
    void Break();

    // Codes of BlockStyle wait for a line that shows something.
    bool BlockPending() const { return blockPending_.has_value(); }
    // The line holds a list item's marker and nothing more yet.
    bool MarkerLine() const { return markerLine_; }

    std::uint32_t Offset() const { return static_cast<std::uint32_t>(text_.size()); }
    const std::u16string& text() const { return text_; }
    std::u16string Take() { return std::move(text_); }

private:
    void BeforeVisible();
    void Visible(char16_t unit);
    void PlaceStyleCodes();
    void PlaceRunStyle(const std::optional<layout::Code4>& code);

    std::u16string text_;
    int lineEnds_ = 0;  // line ends since the last visible unit; codes do not count
    bool atLineStart_ = true;
    bool spacePending_ = false;
    bool markerLine_ = false;
    std::optional<std::pair<layout::Code4, layout::Code4>> blockPending_;
    std::optional<layout::Code4> runWanted_;
    std::optional<layout::Code4> runPlaced_;
    std::optional<layout::Code4> spaceRun_;  // the run style the pending space was written in
};

}  // namespace formats
