/*
 * Feeds single bytes to the Big5 state machine; a waiting lead byte lives in the caller's
 * DecoderState.
 */
#include "codec/Big5Decoder.h"

namespace codec {

void DecodeBig5Byte(std::uint8_t byte, DecoderState& state, TextSink& out) {
    Big5Decoder{}.Step(byte, state, out);
}

}  // namespace codec
