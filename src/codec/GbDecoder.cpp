/*
 * Feeds single bytes to the GB state machine; unfinished sequences wait in the caller's
 * DecoderState.
 */
#include "codec/GbDecoder.h"

namespace codec {

void DecodeGbByte(std::uint8_t byte, DecoderState& state, TextSink& out) {
    GbDecoder{}.Step(byte, state, out);
}

}  // namespace codec
