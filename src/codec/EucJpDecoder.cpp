/*
 * Feeds single bytes to the EUC-JP state machine; unfinished sequences wait in the caller's
 * DecoderState.
 */
#include "codec/EucJpDecoder.h"

namespace codec {

void DecodeEucByte(std::uint8_t byte, DecoderState& state, TextSink& out) {
    EucJpDecoder{}.Step(byte, state, out);
}

}  // namespace codec
