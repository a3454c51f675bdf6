#pragma once
// HTML reduced to text in one forward scan: tags dropped, br, p and the block elements kept
// as line breaks, everything before the body and inside scripts left undecoded, white
// space collapsed, every character reference decoded; the title element names the book.
// Text units go through the decoder of Encode, so a character never straddles markup.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "input/BookInput.h"
#include "codec/Decoders.h"
#include "formats/HtmlInput.h"

namespace formats {

class HtmlScanner {
public:
    // The longest tag or entity name kept; the rest of a longer one is read as text.
    static constexpr std::size_t kNameLimit = 499;

    // Scans the open stream of `doc` from its current position, with the block counters
    // and decoderState set for the file, appending to BookText at textLength; `doc` is
    // borrowed for the scanner's life. UTF-16 (Encode 2) books are scanned over their
    // 16-bit units, every other encoding over bytes.
    HtmlScanner(input::BookInput& doc, std::uint32_t encode);

    // The whole scan. An Encode no decoder has yields no text.
    void Run();
    // The text of the last title element that has some, white space collapsed; "" when none.
    const std::string& title() const { return title_; }

private:
    void Take(std::uint32_t unit);
    void OnTag();
    void OnEntity();
    void OnSpace();
    void OnLineEnd();
    void OnText(std::uint32_t unit);
    void Decode(std::uint32_t unit, codec::DecoderState& state, codec::TextSink& sink);
    // Reads a name up to `terminator`, lower-casing A-Z; true when the data ended in it.
    bool ReadName(std::uint32_t terminator);
    bool NameStartsWith(std::string_view ascii) const;
    // The tag's element name, lower case, without its attributes; "/name" for an end tag.
    std::string TagName() const;
    void OnBlockEdge();
    void OnTitleEdge(bool opens);
    void PutText(char16_t unit);
    std::u32string EntityText() const;

    input::BookInput& doc_;
    std::uint32_t encode_;
    HtmlInput input_;
    codec::TextSink out_;
    std::array<char16_t, kNameLimit> name_{};
    std::size_t nameLength_ = 0;
    bool nameClosed_ = false;  // the name ended at its terminator
    bool atLineStart_ = true;  // nothing but line ends since the start or the last line end
    bool inTitle_ = false;
    std::array<char16_t, kNameLimit> titleUnits_{};
    codec::TextSink titleOut_{titleUnits_.data(), 0, titleUnits_.size()};
    std::string title_;
    codec::DecoderState titleState_;
    bool skipping_ = true;
    bool wordPending_ = false;
    bool inPre_ = false;
    bool atEnd_ = false;
};

}  // namespace formats
