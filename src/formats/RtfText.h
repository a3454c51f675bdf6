#pragma once
// The plain text of an RTF document, for RTF saved under the Pocket Word extensions: the
// text of its groups with \par and \line as line ends (CR), \tab as a tab, \'hh as a
// Windows-1252 character (or, under \ansicpg936, 950 or 932, pairs of them as a GBK, Big5 or
// Shift-JIS character) and \uN as a UTF-16 unit whose fallback characters are skipped.
// Destinations that hold no body text (font and colour tables, style sheets, pictures,
// document information, "\*" groups) are left out, and so is every other control word.

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "formats/UnitSink.h"

namespace formats {

class RtfText {
public:
    // Groups nested deeper than this share the state of the deepest one kept.
    static constexpr std::size_t kDeepestGroup = 256;

    // Both are borrowed for the object's life.
    RtfText(std::span<const std::uint8_t> bytes, UnitSink& out) : bytes_(bytes), out_(out) {}

    // Reads up to the brace that closes the outermost group, or to the end of the bytes.
    void Run();

private:
    struct Group {
        bool skipped = false;        // a destination without body text
        std::uint32_t fallback = 1;  // characters that stand in for each \uN (\ucN)
    };

    void Take(std::uint8_t byte);
    void OpenGroup();
    void CloseGroup();
    void ControlSymbol(std::uint8_t symbol);
    void ControlWord();
    // Reads the optional signed number after a control word's name and the space that
    // may end it; `present` tells whether there was one.
    std::int32_t Parameter(bool& present);
    void Word(std::string_view name, std::int32_t parameter, bool hasParameter);
    void HexCharacter();
    // A byte of a \'hh escape under a double-byte code page: a lead waits for its trail.
    void DoubleByteCharacter(std::uint8_t byte);
    void Binary(std::int32_t count);
    // One character of the text, or one of the characters that follow a \uN and stand in
    // for it where Unicode cannot be read.
    void Character(char16_t unit);
    void Unicode(std::int32_t value);
    bool SkipsFallback();
    Group& Current() { return groups_.back(); }

    std::span<const std::uint8_t> bytes_;
    UnitSink& out_;
    std::size_t at_ = 0;
    std::vector<Group> groups_ = std::vector<Group>(1);
    std::size_t depth_ = 0;
    std::uint32_t fallbackLeft_ = 0;
    bool ended_ = false;
    int doubleByteEncoding_ = -1;  // the codec's encoding of \ansicpg, -1 for Windows-1252
    int leadByte_ = -1;            // a lead byte waiting for its trail, -1 when none
};

}  // namespace formats
