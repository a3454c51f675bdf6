#pragma once
// The plain text of a Pocket Word document or ink note: the characters of each paragraph
// with a line end (CR) after it, a tab for a tab token, and a line with a placeholder for
// each embedded drawing or voice note, whose ink or sound has no text form. Formatting is
// dropped, and so is any unit that the layout would take for an inline code.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "formats/PocketWordFile.h"
#include "formats/UnitSink.h"

namespace formats {

class PocketWordText {
public:
    static constexpr std::u16string_view kDrawing = u"[drawing]";
    static constexpr std::u16string_view kVoiceNote = u"[voice note]";

    // Both are borrowed for the object's life.
    PocketWordText(const PocketWordFile& file, UnitSink& out) : file_(file), out_(out) {}

    // Every paragraph in reading order, then a placeholder for each object that no
    // paragraph showed.
    void Run();

private:
    void Paragraph(std::span<const std::uint8_t> payload);
    // Takes the token that starts `tokens`; its length, or 0 when the paragraph ends
    // there: at its end token, at a lead byte whose token length is unknown, or at a token
    // cut short by the end of the paragraph.
    std::size_t Token(std::span<const std::uint8_t> tokens);
    void Character(char16_t unit);
    void Put(char16_t unit);
    void LineEnd();
    void Placeholder(std::uint16_t object);

    const PocketWordFile& file_;
    UnitSink& out_;
    bool lineStarted_ = false;
    bool placeholderOpen_ = false;  // a placeholder's line still wants its end
    std::vector<bool> shown_ = std::vector<bool>(std::size_t{1} << 16, false);  // by object id
};

}  // namespace formats
