#include "codec/DecodeAny.h"
#include "codec/UnitCounter.h"

namespace codec {

// Counting runs the decoder itself, so the count is exact for any bytes, malformed or not,
// and BookText sized by it never cuts text. The escape modes are copied: counting must not
// change what the decoding that follows sees.
std::size_t CountChars(std::uint32_t encoding, const std::uint8_t* bytes, std::size_t count) {
    DecoderState state{};
    JisModes modes = ShiftJisModes();
    UnitCounter counter;
    DecodeAny(encoding, bytes, count, state, modes, counter);
    return counter.length;
}

}  // namespace codec
