#pragma once
// Byte decoders for the text encodings the reader knows. A decoder takes bytes one at a
// time (or a run of them), keeps its place between calls in a DecoderState, and writes
// UTF-16 units through a TextSink that never writes past its capacity.

#include <cstddef>
#include <cstdint>

namespace codec {

// The values of the setting Encode.
enum Encoding : std::uint32_t {
    kBig5 = 0,
    kGb = 1,       // GBK, with GB 18030 four-byte sequences consumed whole
    kUtf16 = 2,    // UTF-16 little-endian
    kShiftJis = 3,
    kEucJp = 4,
    kUtf8 = 5,
};

// A bounded run of UTF-16 units. `capacity` counts the final 0 unit too: a unit is stored
// only while length + 1 < capacity, so there is always room for the terminator. What does
// not fit is dropped (only malformed input can get there when capacity follows CountChars).
struct TextSink {
    char16_t* data = nullptr;
    std::size_t length = 0;
    std::size_t capacity = 0;

    void Put(char16_t unit) {
        if (length + 1 < capacity) data[length++] = unit;
    }
    void Terminate() {
        if (capacity > 0) data[length < capacity ? length : capacity - 1] = 0;
    }
};

// Where a decoder stands between bytes. Reset (value-initialise) it before each file.
struct DecoderState {
    int state = 0;              // 0 between characters
    std::uint32_t lead = 0;     // lead byte of the sequence in progress (UTF-8: code so far)
    std::uint32_t pending = 0;  // further bytes of a GB 18030 sequence; UTF-8: next byte's range
    // Line ends: when set, an LF whose previous byte (previous unit for UTF-16) in the file
    // is not a CR is stored as CR, one unit for one unit, so offsets stay the same.
    bool mapLoneLf = false;
    std::uint32_t previous = 0;  // the previous byte or unit of the file
};

// The Shift-JIS escape modes, process-wide: escape sequences change them and they are
// not reset between books. In the two-byte mode, pairs of 7-bit JIS bytes (0x21..0x7E)
// decode as JIS X 0208 row and cell, besides the Shift-JIS pairs.
struct JisModes {
    bool twoByte = false;
    bool roman = false;
};
JisModes& ShiftJisModes();

// One byte at a time, for readers that walk their own bytes (HTML, Palm DOC).
void DecodeBig5Byte(std::uint8_t byte, DecoderState& state, TextSink& out);
void DecodeGbByte(std::uint8_t byte, DecoderState& state, TextSink& out);
void DecodeSjisByte(std::uint8_t byte, DecoderState& state, TextSink& out);
void DecodeEucByte(std::uint8_t byte, DecoderState& state, TextSink& out);
void DecodeUtf8Byte(std::uint8_t byte, DecoderState& state, TextSink& out);

// Decodes a run of bytes in `encoding`, continuing from `state`; for kBig5, kGb,
// kShiftJis, kEucJp and kUtf8 the same result as feeding the bytes one by one, only
// faster; kUtf16 is DecodeUtf16Le. Any other encoding decodes nothing. A byte-order mark
// at the start of the file is the caller's to skip (a UTF-8 one would decode as U+FEFF).
// A sequence left pending at the end of the file yields nothing.
void DecodeBytes(std::uint32_t encoding, const std::uint8_t* bytes, std::size_t count,
                 DecoderState& state, TextSink& out);

// UTF-16LE: appends each unit of the run except 0xFEFF. `count` should be even; an odd
// last byte is ignored.
void DecodeUtf16Le(const std::uint8_t* bytes, std::size_t count, DecoderState& state,
                   TextSink& out);

// The number of units DecodeBytes(encoding, ...) stores for these bytes from a fresh
// state with the current Shift-JIS modes, exactly, well formed or not: the capacity rule
// of BookText relies on it. The modes are not changed.
std::size_t CountChars(std::uint32_t encoding, const std::uint8_t* bytes, std::size_t count);

// Streaming check for the UTF-8 rule: feed every byte of the file, then ask the verdict.
class Utf8Validator {
public:
    void Feed(const std::uint8_t* bytes, std::size_t count);
    // Valid UTF-8 that holds at least one multi-byte sequence.
    bool IsUtf8WithMultiByte() const;
    // No byte so far broke UTF-8: what follows may still make the whole valid.
    bool ValidSoFar() const { return valid_; }
    // The bytes so far are valid UTF-8, ending with a whole character.
    bool Whole() const { return valid_ && needed_ == 0; }
    bool SawMultiByte() const { return sawMultiByte_; }
    // Takes the verdict on the bytes that follow the ones fed here, checked from a fresh
    // state after a whole character by `rest`.
    void Append(const Utf8Validator& rest);

private:
    void FeedByte(std::uint8_t byte);

    int needed_ = 0;  // continuation bytes still expected
    std::uint8_t lower_ = 0x80;  // range of the next continuation byte
    std::uint8_t upper_ = 0xBF;
    bool valid_ = true;
    bool sawMultiByte_ = false;
};

}  // namespace codec
