/*
 * Steps single bytes through the UTF-8 decoder; `state` holds unfinished sequences.
 */
#include "codec/Utf8Decoder.h"

namespace codec {

void DecodeUtf8Byte(std::uint8_t byte, DecoderState& state, TextSink& out) {
    Utf8Decoder{}.Step(byte, state, out);
}

}  // namespace codec
