/*
 * Decodes into a TextSink with the shared Shift-JIS modes, passed by reference so escapes outlast
 * the run.
 */
#include "codec/DecodeAny.h"

namespace codec {

void DecodeBytes(std::uint32_t encoding, const std::uint8_t* bytes, std::size_t count,
                 DecoderState& state, TextSink& out) {
    DecodeAny(encoding, bytes, count, state, ShiftJisModes(), out);
}

}  // namespace codec
