/*
 * Runs the shared UTF-16 loop into a TextSink, carrying `state` across blocks.
 */
#include "codec/Utf16Decoder.h"

namespace codec {

void DecodeUtf16Le(const std::uint8_t* bytes, std::size_t count, DecoderState& state,
                   TextSink& out) {
    DecodeUtf16Units(bytes, count, state, out);
}

}  // namespace codec
