#pragma once
// The book text a content document becomes, written the way a browser lays out inline
// text: runs of white space collapse to one space, none at the start of a line, block
// edges end lines without piling up empty ones; inside pre every space and line end stays.

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <utility>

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
    // Ends the line unless it is empty; a pending space is dropped.
    void EndLine();
    // EndLine, then one empty line, unless the text is still empty.
    void BlankLine();
    // A line end that always counts (br).
    void Break();

    std::uint32_t Offset() const { return static_cast<std::uint32_t>(text_.size()); }
    const std::u16string& text() const { return text_; }
    std::u16string Take() { return std::move(text_); }

private:
    void BeforeVisible();
    void Visible(char16_t unit);

    std::u16string text_;
    int lineEnds_ = 0;  // line ends since the last visible unit; codes do not count
    bool atLineStart_ = true;
    bool spacePending_ = false;
};

}  // namespace formats
