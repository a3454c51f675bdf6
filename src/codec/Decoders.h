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
    std::uint32_t lead = 0;     // lead byte(s) of the sequence in progress
    std::uint32_t pending = 0;  // further bytes of a sequence in progress (GB 18030, UTF-8)
    // Line ends: when set, an LF whose previous byte (previous unit for UTF-16) in the file
    // is not a CR is stored as CR, one unit for one unit, so offsets stay the same.
    bool mapLoneLf = false;
    std::uint32_t previous = 0;  // the previous byte or unit of the file
};

// The Shift-JIS escape modes, process-wide: escape sequences change them and they are
// not reset between books.
struct JisModes {
    bool twoByte = false;
    bool roman = false;
};
JisModes& ShiftJisModes();

void DecodeBig5Byte(std::uint8_t byte, DecoderState& state, TextSink& out);
void DecodeGbByte(std::uint8_t byte, DecoderState& state, TextSink& out);
void DecodeSjisByte(std::uint8_t byte, DecoderState& state, TextSink& out);
void DecodeEucByte(std::uint8_t byte, DecoderState& state, TextSink& out);
void DecodeUtf8Byte(std::uint8_t byte, DecoderState& state, TextSink& out);

// Decodes a run of bytes in `encoding` (kBig5, kGb, kShiftJis, kEucJp, kUtf8), continuing
// from `state`; the same result as feeding the bytes one by one, only faster. Any other
// encoding decodes nothing.
void DecodeBytes(std::uint32_t encoding, const std::uint8_t* bytes, std::size_t count,
                 DecoderState& state, TextSink& out);

// UTF-16LE: appends each unit of the run except 0xFEFF. `count` should be even; an odd
// last byte is ignored.
void DecodeUtf16Le(const std::uint8_t* bytes, std::size_t count, DecoderState& state,
                   TextSink& out);

// The number of units the decoder of `encoding` stores for these bytes when they are
// well formed (never fewer): the capacity rule of BookText relies on it.
std::size_t CountChars(std::uint32_t encoding, const std::uint8_t* bytes, std::size_t count);

// Streaming check for the UTF-8 rule: feed every byte of the file, then ask the verdict.
class Utf8Validator {
public:
    void Feed(const std::uint8_t* bytes, std::size_t count);
    // Valid UTF-8 that holds at least one multi-byte sequence.
    bool IsUtf8WithMultiByte() const;

private:
    int needed_ = 0;         // continuation bytes still expected
    std::uint32_t code_ = 0;
    int length_ = 0;         // length of the sequence in progress
    bool valid_ = true;
    bool sawMultiByte_ = false;
};

}  // namespace codec
